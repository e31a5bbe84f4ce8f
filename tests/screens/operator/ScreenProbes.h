#pragma once
// What a test reads off a screen: a label's text as the crew reads it, and where a touch lands.

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace probes {

/// The label's text without its markup ("-3°").
inline QString plainText(const QLabel* label) {
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

/// True when a touch at `point` of `window` lands on `target` or one of its children.
inline bool touchReaches(QWidget* window, const QPoint& point, const QWidget* target) {
    for (QWidget* hit = window->childAt(point); hit; hit = hit->parentWidget())
        if (hit == target)
            return true;
    return false;
}

} // namespace probes
