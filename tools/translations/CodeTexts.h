#pragma once
// The texts the code holds, as scripts/update-translations finds them: the script runs lupdate into an
// empty translation source in a temporary folder, which is then read.

#include "TsFile.h"

#include <QList>
#include <QString>

#include <optional>

/// The texts of the code in the source tree `sourceDir`; nothing, with `error` set, when lupdate could
/// not run or wrote nothing readable.
std::optional<QList<MessageKey>> codeTexts(const QString& sourceDir, QString* error);
