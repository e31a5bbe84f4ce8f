#pragma once
// Paints one row of the alarm history, 740 x 200: the kind word, the code and run hours with their
// captions on the right, the description in the middle, a grey line at the bottom. It paints from the
// item's roles (HistoryRole) and keeps no state; selection and focus do not change the row.

#include <QAbstractItemDelegate>

class ListDelegate : public QAbstractItemDelegate {
public:
    /// The item data roles of a history row (all strings); the display role holds the kind word.
    enum HistoryRole {
        CodeCaptionRole = Qt::UserRole + 1,
        RunHoursCaptionRole = Qt::UserRole + 2,
        ServiceCodeCaptionRole = Qt::UserRole + 3, ///< carried, not painted
        DescriptionRole = Qt::UserRole + 4,
        CodeRole = Qt::UserRole + 11,
        RunHoursRole = Qt::UserRole + 22,
        ServiceCodeRole = Qt::UserRole + 33, ///< carried, not painted
    };
    static constexpr QSize ROW_SIZE{740, 200};

    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
