/*
 * Seeds a temporary .ts file with a bare TS element, has the script fill it, and parses the result
 * with TsFile::read, so the code's keys have the same form as a language file's. The folder is
 * deleted on return, so the keys are taken out before that. Callers must pass a valid `error`: it
 * is written without a null test.
 */
#include "CodeTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int LUPDATE_TIMEOUT_MS = 60000;

} // namespace

std::optional<QList<MessageKey>> codeTexts(const QString& sourceDir, QString* error) {
    auto fail = [error](const QString& why) -> std::optional<QList<MessageKey>> {
        *error = why;
        return std::nullopt;
    };
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("no temporary folder: %1").arg(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("QuellmarkGyroApp_code.ts"));
    QFile empty(path);
    if (!empty.open(QIODevice::WriteOnly) ||
        empty.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\"/>\n") < 0)
        return fail(QStringLiteral("%1: %2").arg(path, empty.errorString()));
    // Closing flushes the buffered skeleton to disk before the script opens the file.
    empty.close();

    QProcess lupdate;
    // Puts the script's stderr into readAll() for the failure message.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QDir(sourceDir).filePath(QStringLiteral("scripts/update-translations")), {path});
    if (!lupdate.waitForFinished(LUPDATE_TIMEOUT_MS) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0)
        return fail(QStringLiteral("scripts/update-translations failed: %1\n%2")
                        .arg(lupdate.errorString(), QString::fromLocal8Bit(lupdate.readAll())));
    const std::optional<TsFile> texts = TsFile::read(path, error);
    if (!texts)
        return std::nullopt;
    return texts->keys();
}
