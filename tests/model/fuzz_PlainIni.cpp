// libFuzzer target: the INI text read in memory against QSettings itself. The input is an INI file that
// QSettings reads from a file and PlainIni from memory: both find the same keys and report skipped lines
// alike, and every value that a lookup reaches is the same text (or list of texts), PlainIni leaving out
// exactly what QSettings makes a typed value of. What the program writes for those values is byte for
// byte what QSettings writes for them. An input whose text holds "@Variant(…)" or "@DateTime(…)" is not
// handed to QSettings, whose decoder could allocate without bound: only its writing is compared.

#include "IniText.h"
#include "PlainIni.h"
#include "PlainValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

[[noreturn]] void fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "ERROR: %s %s\n", what, qPrintable(detail));
    std::abort();
}

void expect(bool holds, const char* what, const QString& detail = QString()) {
    if (!holds)
        fail(what, detail);
}

struct Folder {
    // QSettings writes with a lock file and a flush: a folder in memory keeps that from slowing every run.
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/fuzz_PlainIni-XXXXXX")
                          : QDir::tempPath() + "/fuzz_PlainIni-XXXXXX"};
    qint64 runs = 0;

    // QSettings keeps what it parsed while a file's size and time stay the same: every input gets a
    // time of its own.
    QString write(const QByteArray& content) const {
        const QString path = dir.filePath(QStringLiteral("input.ini"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
            fail("cannot write the input");
        f.close();
        const timespec when{static_cast<time_t>(1000000 + runs), 0};
        const timespec times[2] = {when, when};
        if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
            fail("cannot set the input's time");
        return path;
    }
};

Folder* s_folder = nullptr;

/// Whether QSettings would hand a text of `parsed` to its QDataStream decoder.
bool decodesData(const QVariant& parsed) {
    const QStringList texts =
        parsed.type() == QVariant::StringList ? parsed.toStringList() : QStringList{parsed.toString()};
    for (const QString& text : texts)
        if ((text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("))) &&
            text.endsWith(QLatin1Char(')')))
            return true;
    return false;
}

void compareReading(const QByteArray& input, const IniText::Parsed& parsed, const PlainIni& plain) {
    QSettings settings(s_folder->write(input), QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    expect(keys == parsed.values.keys(), "keys differ from QSettings':",
           keys.join(QLatin1Char('|')) + QStringLiteral(" <> ") +
               parsed.values.keys().join(QLatin1Char('|')));
    expect((settings.status() == QSettings::FormatError) == parsed.formatError,
           "skipped lines reported otherwise than by QSettings");
    for (const QString& key : keys) {
        if (key.isEmpty() || IniText::normalizedKey(key) != key) {
            expect(!plain.values().contains(key), "a key that no lookup reaches:", key);
            continue;
        }
        const QVariant expected = testsupport::asPlain(settings.value(key));
        expect(plain.value(key) == expected && plain.value(key).isNull() == expected.isNull(),
               "a value differs from QSettings':",
               key + QStringLiteral(": ") + expected.toStringList().join(QLatin1Char('|')) +
                   expected.toString() + QStringLiteral(" <> ") +
                   plain.value(key).toStringList().join(QLatin1Char('|')) + plain.value(key).toString());
    }
}

void compareWriting(const PlainIni& plain) {
    const QByteArray written = IniText::write(plain.values());
    const QString path = s_folder->dir.filePath(QStringLiteral("written-%1.ini").arg(s_folder->runs));
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = plain.values().cbegin(); it != plain.values().cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    QFile file(path);
    const QByteArray theirs = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.remove();
    expect(written == theirs, "the program writes other bytes than QSettings:",
           QString::fromLatin1(written.toPercentEncoding()) + QStringLiteral(" <> ") +
               QString::fromLatin1(theirs.toPercentEncoding()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // Junk input makes PlainIni warn on every run; the lines would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static Folder folder; // removed when the run ends
    s_folder = &folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0; // longer inputs find nothing new and slow QSettings' files down
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    ++s_folder->runs;
    const IniText::Parsed parsed = IniText::parse(input);
    const PlainIni plain(input, QStringLiteral("input.ini"));
    bool safe = true;
    for (const QVariant& value : parsed.values)
        safe = safe && !decodesData(value);
    if (safe)
        compareReading(input, parsed, plain);
    compareWriting(plain);
    return 0;
}
