#include "ConfirmDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize DIALOG_SIZE{361, 226};
constexpr QRect LABEL_RECT{20, 20, 321, 101};
constexpr QRect BUTTONS_RECT{14, 140, 330, 71};

const QString STYLE = QStringLiteral("QDialog{\n     color: #000000;  \n     background-color: #000000;  \n"
                                     "     border-radius: 6; padding: 1px 0px 1px 20px;\n"
                                     "     border: 5px solid #808184;\n}\n\n"
                                     "QLabel{\n    font-size: 24px; \n     color: #ffffff;\n"
                                     "     background-color: #000000;\n}\n\n"
                                     "QPushButton{\n    height: 50px; min-height: 50px; max-height: 50px; "
                                     "width:150px; font-size: 24px; \n     color: #ffffff;\n"
                                     "     background-color: #808184;\n"
                                     "     border-radius: 5; padding: 1px 0px 1px 20px;\n"
                                     "     border: 5px solid #808184;\n}");

} // namespace

ConfirmDialog::ConfirmDialog(QWidget* parent)
    : QDialog(parent), m_label(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("ConfirmDialog"));
    resize(DIALOG_SIZE);
    setStyleSheet(STYLE);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(LABEL_RECT);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->setGeometry(BUTTONS_RECT);
    m_buttons->setCenterButtons(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), DIALOG_SIZE);
        placed.moveCenter(screen->geometry().center());
        move(placed.topLeft());
    }
}

void ConfirmDialog::redraw() {
    m_label->setWordWrap(true);
    m_label->setText(tr("Are you sure you would like to apply this change?"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

void ConfirmDialog::showEvent(QShowEvent* event) {
    redraw();
    QDialog::showEvent(event);
}
