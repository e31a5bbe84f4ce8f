#pragma once
// CSV cells for the USB data logger: values as text, quoted per RFC 4180, and never read as a formula
// by a spreadsheet (log keys come from a file on the stick, and texts from the network).

#include <QString>
#include <QStringList>
#include <QVariant>

class CsvFormat {
public:
    /// A store value as text: 8-bit numbers as numbers (not characters), booleans as true/false,
    /// an invalid variant (no such item) as an empty cell.
    static QString valueText(const QVariant& value);
    /// One cell: a text that starts like a formula (=, +, -, @, tab, carriage return) and is not a plain
    /// number gets a leading apostrophe; a cell holding a comma, a double quote or a line break is
    /// enclosed in double quotes with inner quotes doubled.
    static QString cell(const QString& text);
    /// Cells joined by commas and ended by a line feed.
    static QString line(const QStringList& cells);
};
