#include "RoundedDialog.h"

#include <QPainter>
#include <QStyleOption>

RoundedDialog::RoundedDialog(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundedDialog::paintEvent(QPaintEvent*) {
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
