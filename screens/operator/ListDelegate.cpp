#include "ListDelegate.h"

#include <QPainter>

namespace {

const QString FAMILY = QStringLiteral("Sans Serif");
constexpr int LARGE_POINTS = 18;
constexpr int SMALL_POINTS = 16;
const QColor SEPARATOR(128, 128, 128);

/// One painted text: its role, whether shown in upper case, its point size, its rectangle from the row's
/// top-left (corners inclusive) and its flags.
struct Element {
    int role;
    bool upperCase;
    int points;
    QPoint topLeft;
    QPoint bottomRight;
    int flags;
};
// The values' column holds five digits (run hours reach 65535): it starts 15 px further left than a
// four-digit column would, and the captions end 15 px earlier with it.
const Element ELEMENTS[] = {
    {Qt::DisplayRole, false, LARGE_POINTS, {70, 10}, {739, 59}, Qt::AlignLeft | Qt::AlignBottom},
    {ListDelegate::CodeCaptionRole, true, SMALL_POINTS, {0, 70}, {657, 199}, Qt::AlignRight},
    {ListDelegate::CodeRole, true, SMALL_POINTS, {670, 70}, {739, 199}, Qt::AlignLeft},
    {ListDelegate::RunHoursCaptionRole, true, SMALL_POINTS, {0, 110}, {657, 199}, Qt::AlignRight},
    {ListDelegate::RunHoursRole, true, SMALL_POINTS, {670, 110}, {739, 199}, Qt::AlignLeft},
    {ListDelegate::DescriptionRole, false, LARGE_POINTS, {80, 80}, {389, 199}, Qt::TextWordWrap},
};

} // namespace

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const QPoint origin = option.rect.topLeft();
    painter->save();
    painter->setPen(SEPARATOR);
    painter->drawLine(origin + QPoint(0, ROW_SIZE.height() - 1),
                      origin + QPoint(ROW_SIZE.width() - 1, ROW_SIZE.height() - 1));
    painter->setPen(Qt::white);
    QFont font(FAMILY);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    for (const Element& element : ELEMENTS) {
        font.setPointSize(element.points);
        painter->setFont(font);
        const QString text = index.data(element.role).toString();
        painter->drawText(QRect(origin + element.topLeft, origin + element.bottomRight), element.flags,
                          element.upperCase ? text.toUpper() : text);
    }
    painter->restore();
}

QSize ListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return ROW_SIZE;
}
