#pragma once
// The screenshot tool's text-coverage mode: which texts of the translation sources no shot and no fit
// scene draws, so that the text-fit check never measures them in any language. Every visit runs once, in
// English, with a language that marks each text of the sources with its number ("{#12}Confirm"); a text
// counts as drawn when its mark is in a line or run that a grabbed widget draws (textfit::drawnTexts).

#include "TextFitRun.h"

#include <QList>
#include <QString>

/// Prints one line per text never drawn that is not allowed to be, and returns their number.
/// `translations` is the folder of the translation sources.
int runTextCoverage(const QList<Visit>& visits, ScreenshotRig::Mode mode, const QString& translations);
