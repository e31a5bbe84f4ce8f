#pragma once
// A language that translates every text: "ROLL ANGLE" becomes "⟦ROLL ANGLE⟧", so a test sees each text go
// through a translation, whether or not a real language has it yet. Installed over the others, it wins.

#include <QString>
#include <QTranslator>

namespace testsupport {

class PseudoTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return source ? shown(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }

    /// `source` as this language shows it.
    static QString shown(const QString& source) { return QStringLiteral("⟦%1⟧").arg(source); }
};

} // namespace testsupport
