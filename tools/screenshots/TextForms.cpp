#include "TextForms.h"

#include <QHash>
#include <QWidget>

namespace {

/// The child of `window` that holds `widget` (is it or one of its ancestors).
const QWidget* childHolding(const QWidget* widget, const QWidget* window) {
    const QWidget* w = widget;
    while (w->parentWidget() != window)
        w = w->parentWidget();
    return w;
}

bool holdsWidgets(const QWidget* widget, const QWidget* window) {
    for (const QObject* child : widget->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && !w->isWindow() && w->isVisibleTo(window))
            return true;
    }
    return false;
}

bool stacksForms(const QWidget* window) {
    for (const QObject* child : window->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && !w->isWindow() && w->isVisibleTo(window) && w->geometry().contains(window->rect()))
            return true;
    }
    return false;
}

/// A child of the window, with what it and all it holds show.
struct Child {
    const QWidget* widget;
    bool loose;      ///< it holds no widgets: a label, a button, a picture
    QRegion covered; ///< what it covers itself
    QRegion shows;
    const QWidget* form;
};

} // namespace

QVector<const QWidget*> formsOf(const QWidget* window, const QList<PaintedWidget>& painted) {
    QVector<const QWidget*> forms(painted.size(), window);
    if (!stacksForms(window))
        return forms;
    QList<Child> children; // in the order painted
    QHash<const QWidget*, int> indexOf;
    QVector<int> childOf(painted.size(), -1);
    for (int i = 0; i < painted.size(); ++i) {
        const PaintedWidget& p = painted[i];
        if (p.widget == window)
            continue;
        const QWidget* holder = childHolding(p.widget, window);
        if (!indexOf.contains(holder)) {
            indexOf.insert(holder, children.size());
            children.append({holder, !holdsWidgets(holder, window), QRegion(), QRegion(), holder});
        }
        Child& child = children[indexOf.value(holder)];
        child.shows += p.shows;
        if (p.widget == holder)
            child.covered = p.covered;
        childOf[i] = indexOf.value(holder);
    }
    for (int i = 0; i < children.size(); ++i) {
        Child& child = children[i];
        if (child.shows.isEmpty())
            continue;
        for (int below = i - 1; below >= 0; --below) {
            if (children[below].loose && (child.shows - children[below].covered).isEmpty()) {
                child.form = children[below].form;
                break;
            }
        }
    }
    for (int i = 0; i < painted.size(); ++i)
        if (childOf[i] >= 0)
            forms[i] = children[childOf[i]].form;
    return forms;
}
