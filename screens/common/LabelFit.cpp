#include "LabelFit.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

/// A stretch of one axis, [start, start + length), and where the label's text is anchored on it.
struct Span {
    int start;
    int length;
    bool anchoredAtEnd;
    bool centred;

    int end() const { return start + length; }

    /// Widened by `extra` (when positive) away from the anchor: at the start for text anchored at the end,
    /// at the end for text anchored at the start, by half at each end (evenly, so that the centre stays
    /// on its pixel) for centred text.
    Span grownBy(int extra) const {
        if (extra <= 0)
            return *this;
        Span span = *this;
        if (centred) {
            extra += extra % 2;
            span.start -= extra / 2;
        } else if (anchoredAtEnd) {
            span.start -= extra;
        }
        span.length += extra;
        return span;
    }

    /// Moved back inside [0, room) where it sticks out, and no longer than the room.
    Span within(int room) const {
        Span span = *this;
        span.length = std::min(span.length, room);
        span.start = std::clamp(span.start, 0, room - span.length);
        return span;
    }

    /// The longest it may grow to without moving its anchor or crossing an edge of [0, room) that it does
    /// not already cross.
    int longestInside(int room) const {
        const int before = start - std::min(start, 0);
        const int after = std::max(end(), room) - end();
        if (centred)
            return length + 2 * std::min(before, after);
        return length + (anchoredAtEnd ? before : after);
    }
};

/// The narrowest width from `from` to `to` at which the word-wrapped `label` needs at most `height`;
/// none (0) when even `to` is too narrow.
int narrowestFitting(const QLabel* label, int from, int to, int height) {
    if (label->heightForWidth(to) > height)
        return 0;
    while (from < to) { // the height a width needs only falls as the width grows
        const int middle = from + (to - from) / 2;
        if (label->heightForWidth(middle) <= height)
            to = middle;
        else
            from = middle + 1;
    }
    return to;
}

} // namespace

namespace ui {

void fitToText(QLabel* label, const QRect& form, Qt::Orientations directions) {
    label->ensurePolished(); // a style sheet's font size counts
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QWidget* parent = label->parentWidget();
    const QSize room = parent ? parent->size() : QSize(form.right() + 1, form.bottom() + 1);
    const bool wraps = label->wordWrap();

    Span across{form.x(), form.width(), alignment.testFlag(Qt::AlignRight),
                alignment.testFlag(Qt::AlignHCenter)};
    if (directions.testFlag(Qt::Horizontal) && !wraps) {
        const int extra = label->sizeHint().width() - form.width();
        if (extra > 0)
            across = across.grownBy(extra).within(room.width());
    } else if (directions.testFlag(Qt::Horizontal) && label->heightForWidth(form.width()) > form.height()) {
        const int width =
            narrowestFitting(label, form.width(), across.longestInside(room.width()), form.height());
        across = across.grownBy(width - form.width());
    }

    Span down{form.y(), form.height(), alignment.testFlag(Qt::AlignBottom),
              alignment.testFlag(Qt::AlignVCenter)};
    if (directions.testFlag(Qt::Vertical)) {
        const int needed = wraps ? label->heightForWidth(across.length) : label->sizeHint().height();
        if (needed > form.height())
            down = down.grownBy(needed - form.height()).within(room.height());
    }
    label->setGeometry(across.start, down.start, across.length, down.length);
}

int richTextAscent(const QLabel* label) {
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0); // as the label lays its text out
    document.setHtml(label->text());
    document.documentLayout()->documentSize(); // lays the lines out
    const QTextLayout* layout = document.firstBlock().layout();
    return layout->lineCount() > 0 ? qCeil(layout->lineAt(0).ascent()) : 0;
}

} // namespace ui
