#include "Actions.h"

#include <QDebug>

Actions* Actions::instance() {
    static Actions actions;
    return &actions;
}

void Actions::keyboardSlot() {
    qDebug() << "detected keyboardSlot()";
    qDebug() << "emitting keyboardSignal()";
    emit keyboardSignal();
}
