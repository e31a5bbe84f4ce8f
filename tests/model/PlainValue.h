#pragma once
// What a value that QSettings read is in PlainIni's terms: the tests of PlainIni compare the two.

#include <QStringList>
#include <QVariant>

namespace testsupport {

/// A value as QSettings gives it, in the form PlainIni gives a plain one; invalid for a typed value.
inline QVariant asPlain(const QVariant& value) {
    switch (value.type()) {
    case QVariant::String:
    case QVariant::StringList:
        return value;
    case QVariant::List: {
        QStringList texts;
        for (const QVariant& item : value.toList()) {
            if (item.type() != QVariant::String)
                return {};
            texts << item.toString();
        }
        return texts;
    }
    default:
        return {};
    }
}

} // namespace testsupport
