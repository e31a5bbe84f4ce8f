#pragma once
// What a test reads off a screen: a label's text as the crew reads it, where a touch lands, how the crew
// answers a dialog, and what a window shows beside a full paint of it.

#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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

/// What `window` shows (its backing store, as its repaints left it) and a full paint of it.
struct ShownAndPainted {
    QImage shown;
    QImage full;
};
inline ShownAndPainted shownAndFullPaint(QWidget* window) {
    return {window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32),
            window->grab().toImage().convertToFormat(QImage::Format_RGB32)};
}

/// The largest difference between two images of one size at any pixel: red, green and blue added up.
inline int worstPixelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = qMax(worst,
                         qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)));
        }
    return worst;
}

} // namespace probes
