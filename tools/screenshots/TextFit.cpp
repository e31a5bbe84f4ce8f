#include "TextFit.h"

#include "TextForms.h"
#include "TextRecorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QTextDocument>

#include <algorithm>

namespace {

const QChar ELLIPSIS(0x2026);
constexpr qreal MIN_OVERLAP_PX = 0.5; // less is anti-aliasing, or glyphs that only touch

QString nameOf(const QWidget* widget) {
    const QString name = widget->objectName();
    const QString type = QString::fromLatin1(widget->metaObject()->className());
    return name.isEmpty() ? type : type + QLatin1Char('#') + name;
}

QString pathOf(const QWidget* widget, const QWidget* top) {
    QStringList names;
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget())
        names.prepend(nameOf(w));
    names.prepend(nameOf(top));
    return names.join(QLatin1Char('/'));
}

bool elidesOnPurpose(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->property("elidesOnPurpose").toBool())
            return true;
    return false;
}

/// A text area scrolls: its lines below or above its viewport are not cut.
bool scrolls(const QWidget* widget) {
    const auto* area =
        widget->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()) : nullptr;
    return area && area->viewport() == widget && !qobject_cast<const QAbstractItemView*>(area);
}

/// What of `widget` its parents up to `top` leave in view (a widget reaching past the panel's edge shows
/// only what lies on the panel), in the widget's own coordinates.
QRectF shownWithin(const QWidget* widget, const QWidget* top) {
    QRect rect = widget->rect();
    QPoint origin; // the widget's origin in the coordinates of the parent of `w`
    for (const QWidget* w = widget; w != top && w->parentWidget(); w = w->parentWidget()) {
        origin += w->pos();
        rect &= w->parentWidget()->rect().translated(-origin);
    }
    return rect;
}

QStringList shownBy(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return {label->text()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return {button->text()};
    return {};
}

/// A text where it lies, for the overlap check, in the coordinates of its group: the inspected widget, or
/// one list row painted alone.
struct Placed {
    const QWidget* widget;
    QString where;
    QString text;
    QStringList shown;
    QPainterPath outline; ///< the glyphs
    QRectF seen;          ///< the part of their bounds that the clip and the parents leave in view
    int layer;            ///< the paint that drew it (its widget, PaintedWidget): a later one lies above
    qreal blank;          ///< the width of a blank in its font
};

qreal blankOf(const TextRecorder::Drawn& drawn) {
    return QFontMetricsF(drawn.font).horizontalAdvance(QLatin1Char(' '));
}

/// The texts of one group that run into each other (see TextFit.h); `texts` in the order painted, over
/// `painted`, the group's paints by layer (none for a list row).
QList<TextOverlap> overlapsAmong(const QList<Placed>& texts, const QList<PaintedWidget>& painted) {
    QMap<int, QRegion> hiddenAbove; // by layer: what the paints above it cover
    auto shownPart = [&](const Placed& text) {
        if (!hiddenAbove.contains(text.layer)) {
            QRegion region;
            for (int layer = text.layer + 1; layer < painted.size(); ++layer)
                region += painted[layer].covered;
            hiddenAbove.insert(text.layer, region);
        }
        return QRegion(text.seen.toAlignedRect()) - hiddenAbove.value(text.layer);
    };
    QList<TextOverlap> found;
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const Placed& below = texts[i];
            const Placed& above = texts[j];
            const QRegion belowShown = shownPart(below);
            const QRegion aboveShown = shownPart(above);
            if (belowShown.isEmpty() || aboveShown.isEmpty())
                continue;
            const TextOverlap overlap{below.where, below.text,  below.shown, above.where,
                                      above.text,  above.shown, QRect(),     std::nullopt};
            const QRegion common = belowShown & aboveShown;
            if (!common.isEmpty()) {
                QPainterPath area;
                area.addRegion(common);
                const QRectF shared =
                    below.outline.intersected(area).intersected(above.outline).boundingRect();
                if (shared.width() > MIN_OVERLAP_PX && shared.height() > MIN_OVERLAP_PX) {
                    found.append(overlap);
                    found.last().common = shared.toAlignedRect();
                    continue;
                }
            }
            // Texts of two widgets on one line, closer than a blank, read as one.
            if (below.layer == above.layer)
                continue;
            const QRect a = belowShown.boundingRect();
            const QRect b = aboveShown.boundingRect();
            const int top = std::max(a.top(), b.top());
            const int bottom = std::min(a.bottom(), b.bottom());
            if (bottom - top < std::min(a.height(), b.height()) / 2)
                continue; // not on one line
            const QRect& left = a.left() <= b.left() ? a : b;
            const QRect& right = &left == &a ? b : a;
            const int gap = right.left() - left.right() - 1;
            if (gap >= std::max(below.blank, above.blank))
                continue;
            found.append(overlap);
            found.last().common = QRect(QPoint(std::min(left.right(), right.left()), top),
                                        QPoint(std::max(left.right(), right.left()), bottom));
            found.last().apart = gap;
        }
    }
    return found;
}

/// What `widget` and the widgets it holds draw over `area`, else the first text they draw.
QString textOf(const QWidget* widget, const QRectF& area, const QList<Placed>& texts) {
    QString first;
    for (const Placed& text : texts) {
        if (!widget->isAncestorOf(text.widget)) // true of the widget itself too
            continue;
        if (text.seen.intersects(area))
            return text.text;
        if (first.isEmpty())
            first = text.text;
    }
    return first;
}

/// The texts that run under the opaque painting of a widget of their own form (TextForms.h), each with
/// the outermost widget that hides it there.
QList<TextOverlap> runningUnder(const QList<Placed>& texts, const QList<PaintedWidget>& painted,
                                const QWidget* top) {
    const QVector<const QWidget*> forms = formsOf(top, painted);
    QList<TextOverlap> found;
    for (const Placed& text : texts) {
        const QRect seen = text.seen.toAlignedRect();
        QList<QPair<const QWidget*, QRectF>> hiders;
        for (int layer = text.layer + 1; layer < painted.size(); ++layer) {
            const QRegion over = painted[layer].covered & seen;
            if (forms[layer] != forms[text.layer] || over.isEmpty())
                continue;
            QPainterPath area;
            area.addRegion(over);
            const QRectF hidden = text.outline.intersected(area).boundingRect();
            if (hidden.width() > MIN_OVERLAP_PX && hidden.height() > MIN_OVERLAP_PX)
                hiders.append({painted[layer].widget, hidden});
        }
        for (const auto& [hider, hidden] : hiders) {
            const bool outermost =
                std::none_of(hiders.begin(), hiders.end(), [hider = hider](const auto& other) {
                    return other.first != hider && other.first->isAncestorOf(hider);
                });
            if (outermost)
                found.append({text.where, text.text, text.shown, pathOf(hider, top),
                              textOf(hider, hidden, texts), shownBy(hider), hidden.toAlignedRect(),
                              std::nullopt, true});
        }
    }
    return found;
}

/// A blank where a line may break: not a no-break blank.
bool isBreakingBlank(QChar c) {
    return c.category() == QChar::Separator_Space && c != QChar::Nbsp && c != QChar(0x2007) &&
           c != QChar(0x202f);
}

bool isOwnBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool opens(QChar c) {
    return c.category() == QChar::Punctuation_Open || c.category() == QChar::Punctuation_InitialQuote;
}

/// A break between two characters with no blank between them falls between words when a punctuation
/// mark ends the first ("。", "、", the hyphen of "sous-réseau") or opens the second ("「").
bool breaksBetweenWords(QChar before, QChar after) {
    return (before.isPunct() && !opens(before)) || opens(after);
}

/// The label's text as the crew reads it, its own line breaks as line feeds.
QString plainTextOf(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

/// The lines that `drawn` form, top to bottom: the runs on one baseline, left to right.
QStringList linesOf(const QList<TextRecorder::Drawn>& drawn) {
    QMap<int, QList<const TextRecorder::Drawn*>> byBaseline;
    for (const TextRecorder::Drawn& run : drawn)
        byBaseline[qRound(run.origin.y())].append(&run);
    QStringList lines;
    for (QList<const TextRecorder::Drawn*> runs : byBaseline) {
        std::sort(runs.begin(), runs.end(),
                  [](const auto* a, const auto* b) { return a->origin.x() < b->origin.x(); });
        QString line;
        for (const TextRecorder::Drawn* run : runs)
            line += run->text;
        lines.append(line);
    }
    return lines;
}

/// The breaks that `label`'s word wrap put inside a word, or anywhere in a text that breaks its lines
/// itself (see TextFit.h), from the lines it drew (`drawn`).
QList<TextWrap> badWraps(const QLabel* label, const QList<TextRecorder::Drawn>& drawn, const QString& where) {
    const QStringList lines = linesOf(drawn);
    if (!label->wordWrap() || lines.size() < 2)
        return {};
    const QString text = plainTextOf(label);
    const bool ownLines = std::any_of(text.begin(), text.end(), isOwnBreak);
    // Where each line begins and ends in the text; a text not drawn as written (elided) is not judged.
    QVector<QPair<int, int>> spans;
    int at = 0;
    for (const QString& line : lines) {
        int first = -1;
        int last = -1;
        for (const QChar c : line) {
            if (c.isSpace())
                continue;
            while (at < text.size() && text[at].isSpace())
                ++at;
            if (at == text.size() || text[at] != c)
                return {};
            if (first < 0)
                first = at;
            last = at++;
        }
        if (first < 0)
            return {};
        spans.append({first, last});
    }
    QList<TextWrap> found;
    for (int i = 0; i + 1 < spans.size(); ++i) {
        const auto [lineStart, end] = spans[i];
        const auto [next, nextEnd] = spans[i + 1];
        if (std::any_of(text.begin() + end + 1, text.begin() + next, isOwnBreak))
            continue;
        const bool splitsWord = next == end + 1 && !breaksBetweenWords(text[end], text[next]);
        if (!splitsWord && !ownLines)
            continue;
        // The text's line that the wrap broke, from the last own break before it to the next after it.
        const auto ownStart =
            std::find_if(std::make_reverse_iterator(text.begin() + lineStart), text.rend(), isOwnBreak)
                .base();
        const auto ownEnd = std::find_if(text.begin() + next, text.end(), isOwnBreak);
        const QString line = text.mid(lineStart, end - lineStart + 1);
        const QString nextLine = text.mid(next, nextEnd - next + 1);
        const auto lastBlank = std::find_if(line.rbegin(), line.rend(), isBreakingBlank);
        const auto firstBlank = std::find_if(nextLine.begin(), nextLine.end(), isBreakingBlank);
        found.append({where,
                      QString(ownStart, int(ownEnd - ownStart)),
                      {label->text()},
                      QString(lastBlank.base(), int(line.end() - lastBlank.base())),
                      QString(nextLine.begin(), int(firstBlank - nextLine.begin())),
                      splitsWord});
    }
    return found;
}

class Inspection {
public:
    explicit Inspection(QWidget* top) : m_top(top) {}

    void visit(QWidget* widget) {
        if (!widget->isVisibleTo(m_top) && widget != m_top)
            return;
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            rows(view, view->viewport()->width(), pathOf(view, m_top));
            return;
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            entries(combo);
            return;
        }
        paintWidget(widget, shownBy(widget), pathOf(widget, m_top));
        for (QObject* child : widget->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isWindow())
                visit(w);
        }
    }

    QList<TextOverflow> found;
    QList<TextWrap> wraps;
    QStringList texts;
    QList<TextOverlap> overlaps() const {
        return overlapsAmong(m_placed, m_painted) + runningUnder(m_placed, m_painted, m_top) + m_rowOverlaps;
    }

private:
    void note(const TextRecorder& recorder, const QStringList& shown, const QString& where, bool scrolling,
              bool mayElide, const QRectF& inView) {
        for (const TextRecorder::Drawn& drawn : recorder.drawn()) {
            texts << drawn.text;
            QRectF visible = drawn.visible & inView;
            if (scrolling) { // only what lies beside the area is cut
                visible.setTop(qMin(visible.top(), drawn.ink.top()));
                visible.setBottom(qMax(visible.bottom(), drawn.ink.bottom()));
            }
            const bool cut = TextRecorder::isCut(drawn.ink, visible);
            const bool elided = !mayElide && drawn.text.contains(ELLIPSIS) &&
                                std::none_of(shown.begin(), shown.end(),
                                             [](const QString& s) { return s.contains(ELLIPSIS); });
            if (cut || elided)
                found.append(
                    {where, drawn.text, shown, drawn.ink.toAlignedRect(), visible.toAlignedRect(), !cut});
        }
    }

    /// Its texts and what it covers, where they lie on the inspected widget, above what was painted before.
    void place(const TextRecorder& recorder, const QWidget* widget, const QStringList& shown,
               const QString& where, const QRectF& inView) {
        const QPoint offset = widget == m_top ? QPoint() : widget->mapTo(m_top, QPoint());
        const int layer = m_painted.size();
        PaintedWidget painted{widget, (recorder.covered() & inView.toAlignedRect()).translated(offset), {}};
        painted.shows = painted.covered;
        for (const TextRecorder::Drawn& drawn : recorder.drawn()) {
            const QRectF seen = (drawn.ink & drawn.visible & inView).translated(offset);
            m_placed.append({widget, where, drawn.text, shown, drawn.outline.translated(offset), seen, layer,
                             blankOf(drawn)});
            painted.shows += seen.toAlignedRect();
        }
        m_painted.append(painted);
    }

    /// The widget's own painting, without its children's, and not through a fade's effect; `onScreen`:
    /// as it stands on the panel (a combo box's entries are painted in its field one by one).
    void paintWidget(QWidget* widget, const QStringList& shown, const QString& where, bool onScreen = true) {
        QGraphicsEffect* effect = widget->graphicsEffect();
        const bool effectOn = effect && effect->isEnabled();
        if (effectOn)
            effect->setEnabled(false);
        TextRecorder recorder(*widget, widget->size());
        widget->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        if (effectOn)
            effect->setEnabled(true);
        const QRectF inView = shownWithin(widget, m_top);
        note(recorder, shown, where, scrolls(widget), elidesOnPurpose(widget), inView);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            wraps += badWraps(label, recorder.drawn(), where);
        if (onScreen)
            place(recorder, widget, shown, where, inView);
    }

    /// Every row of the view's model, each painted by its delegate into a row `width` wide.
    void rows(QAbstractItemView* view, int width, const QString& where) {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const bool mayElide = elidesOnPurpose(view);
        const bool table = model->columnCount(view->rootIndex()) > 1;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                QStyleOptionViewItem option;
                option.initFrom(view->viewport());
                option.widget = view;
                option.font = view->font();
                option.fontMetrics = view->fontMetrics();
                option.state |= QStyle::State_Enabled;
                option.textElideMode = view->textElideMode();
                option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                QAbstractItemDelegate* delegate = view->itemDelegate(index);
                // A list's rows are as wide as its viewport; a table's cells as their columns.
                const int cellWidth = table ? view->visualRect(index).width() : width;
                option.rect = QRect(0, 0, cellWidth, delegate->sizeHint(option, index).height());
                TextRecorder recorder(*view, option.rect.size());
                QPainter painter(&recorder);
                painter.setClipRect(option.rect);
                delegate->paint(&painter, option, index);
                painter.end();
                QStringList shown;
                const QMap<int, QVariant> data = model->itemData(index);
                for (const QVariant& value : data)
                    if (value.type() == QVariant::String)
                        shown << value.toString();
                note(recorder, shown, where, false, mayElide, option.rect);
                QList<Placed> cell; // a row's texts against each other, as its delegate lays them out
                for (const TextRecorder::Drawn& drawn : recorder.drawn())
                    cell.append({view, where, drawn.text, shown, drawn.outline, drawn.ink & drawn.visible, 0,
                                 blankOf(drawn)});
                m_rowOverlaps += overlapsAmong(cell, {});
            }
        }
    }

    /// Each entry in the field, as the current one, and as a row of the list.
    void entries(QComboBox* combo) {
        const QString where = pathOf(combo, m_top);
        {
            const QSignalBlocker blocker(combo);
            const int current = combo->currentIndex();
            for (int i = 0; i < combo->count(); ++i) {
                combo->setCurrentIndex(i);
                paintWidget(combo, {combo->itemText(i)}, where, i == current);
            }
            combo->setCurrentIndex(current);
        }
        // The list opens as wide as the field, or wider when the screen widened its view.
        rows(combo->view(), std::max(combo->width(), combo->view()->minimumWidth()),
             where + QStringLiteral(" list"));
    }

    QWidget* m_top;
    QList<Placed> m_placed;
    QList<PaintedWidget> m_painted; ///< by layer
    QList<TextOverlap> m_rowOverlaps;
};

} // namespace

QString TextOverflow::how() const {
    if (elided)
        return QStringLiteral("elided");
    QStringList sides;
    auto side = [&sides](int by, const char* name) {
        if (by > 1)
            sides << QStringLiteral("%1 px at the %2").arg(by).arg(QLatin1String(name));
    };
    side(visible.left() - ink.left(), "left");
    side(ink.right() - visible.right(), "right");
    side(visible.top() - ink.top(), "top");
    side(ink.bottom() - visible.bottom(), "bottom");
    return QStringLiteral("cut ") +
           (sides.isEmpty() ? QStringLiteral("at an edge") : sides.join(QStringLiteral(", ")));
}

QString TextOverlap::how() const {
    if (under)
        return QStringLiteral("runs under ") + otherWidget +
               (otherText.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(otherText));
    const QString into = QStringLiteral("runs into %1 \"%2\"").arg(otherWidget, otherText);
    return apart ? into + QStringLiteral(" (%1 px apart, less than a blank)").arg(*apart) : into;
}

QString TextWrap::how() const {
    return splitsWord ? QStringLiteral("splits a word: \"%1|%2\"").arg(before, after)
                      : QStringLiteral("breaks a line of its own before \"%1\"").arg(after);
}

namespace textfit {

Findings check(QWidget* top) {
    Inspection inspection(top);
    inspection.visit(top);
    return {inspection.found, inspection.overlaps(), inspection.wraps};
}

QList<TextOverflow> inspect(QWidget* top) {
    return check(top).overflows;
}

QStringList drawnTexts(QWidget* top) {
    Inspection inspection(top);
    inspection.visit(top);
    return inspection.texts;
}

} // namespace textfit
