#include "ConfirmationDialog.h"

#include "DialogPlacement.h"
#include "StyleStrings.h"
#include "Theme.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString BACKGROUND_STYLE =
    QStringLiteral("border-image: url(:/V2/dark/background_Alarms.svg) stretch;");
constexpr QPoint TEXT_ORIGIN{15, 15};
constexpr int MESSAGE_OFFSET = 35; // below the dialog's top edge, in screen coordinates
constexpr int MESSAGE_LINES = 3;
constexpr double BUTTON_PADDING_SHARE = 3.5; // the buttons are pushed apart by a third of the width or so

// The dialog's background picture must not be drawn again behind its labels and buttons.
QString labelStyle() {
    return QStringLiteral("QLabel { border-image: none; font-size: %1px; color: %2; text-align:left;}")
        .arg(theme::text::kDialog)
        .arg(ui::colourName(theme::kDay.text));
}

QString textButtonStyle(const QString& padding) {
    return QStringLiteral("QPushButton { border-image: none; %1 ; border-width: 0px; border-radius: 0px; "
                          "font-size: %2px; font-weight: bold; color: %3; text-align:left;}")
        .arg(padding)
        .arg(theme::text::kCaption)
        .arg(ui::colourName(theme::kDay.accentDeep));
}

} // namespace

ConfirmationDialog::ConfirmationDialog(const QString& title, const QString& text, const QRect& rect,
                                       Texts texts)
    : RoundedDialog(nullptr), m_texts(texts), m_onPanel(rect) {
    setGeometry(rect);
    setStyleSheet(BACKGROUND_STYLE);
    const int width = rect.width();
    const int padding = static_cast<int>(width / BUTTON_PADDING_SHARE);

    // The texts keep the same margin on the right as on the left: a line that wraps between characters
    // (Japanese, Chinese) would otherwise run past the dialog's edge.
    const int textWidth = width - 2 * TEXT_ORIGIN.x();
    m_title = new QLabel(title, this);
    m_title->setStyleSheet(labelStyle());
    m_title->setGeometry(TEXT_ORIGIN.x(), TEXT_ORIGIN.y(), textWidth, m_title->height());

    m_text = new QLabel(text, this);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop);
    m_text->setStyleSheet(labelStyle());
    m_text->setGeometry(TEXT_ORIGIN.x(), rect.top() + MESSAGE_OFFSET, textWidth,
                        MESSAGE_LINES * m_text->height());

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* confirm = m_buttons->button(QDialogButtonBox::Ok);
    confirm->setStyleSheet(textButtonStyle(QStringLiteral("padding-right: %1px").arg(padding)));
    QPushButton* cancel = m_buttons->button(QDialogButtonBox::Cancel);
    cancel->setStyleSheet(textButtonStyle(QStringLiteral("padding-left: %1px").arg(padding)));
    m_buttons->setGeometry(0, rect.height() / 2 - m_buttons->height(), width, rect.height());
    m_buttons->setCenterButtons(true);
    redraw();
}

void ConfirmationDialog::redraw() {
    if (m_texts == Texts::ServiceReminder) {
        m_title->setText(tr("CONFIRMATION"));
        m_text->setText(tr("Are you sure you want to reset your 1000 Run Hour Service Reminder?"));
    }
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Confirm"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

void ConfirmationDialog::showEvent(QShowEvent* event) {
    ui::placeOnPanel(this, m_onPanel); // built with its owner, before the panel had its place
    redraw();
    QDialog::showEvent(event);
}

void ConfirmationDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        redraw();
    QDialog::changeEvent(event);
}
