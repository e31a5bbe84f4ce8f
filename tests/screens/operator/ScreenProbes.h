#pragma once
// What a test reads off a screen: a label's text as the crew reads it, where a touch lands, and how the
// crew answers a dialog.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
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

/// The crew's answer to a dialog: a button of its button box, or Escape for QDialogButtonBox::NoButton.
inline void answer(QDialog* dialog, QDialogButtonBox::StandardButton button) {
    if (button == QDialogButtonBox::NoButton)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->findChild<QDialogButtonBox*>()->button(button)->click();
}

} // namespace probes
