// The pages of the remote-start test, set up from their table (RemoteStartPages.h).
#include "RemoteStartPages.h"
#include "RemoteStartTest.h"

#include "AppController.h"
#include "LabelFit.h"
#include "StyleStrings.h"
#include "Theme.h"
#include "ui_RemoteStartTest.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPushButton>

using namespace remotestart;

namespace {

constexpr int kTextSize = 20;
constexpr QRgb kPassedColour = qRgb(0x00, 0xff, 0x00);
constexpr QRgb kFailedColour = qRgb(0xff, 0x00, 0x00);

QString translated(const PageText& text) {
    return QCoreApplication::translate(text.context, text.source);
}

void apply(Shown shown, QWidget* widget) {
    if (shown != Shown::Keep)
        widget->setVisible(shown == Shown::Show);
}

} // namespace

void RemoteStartTest::SetupPage(Page page) {
    const PageRow& row = pageRow(page);
    qDebug() << "Remote start test: page" << static_cast<int>(page);
    m_page = page;
    if (row.steps & ShowOverlay)
        ShowButtonWidget();
    if (row.steps & ReadyNode)
        m_database->setRemoteStartAvailable(1);
    drawPage(page);
    if (row.resultEntry >= 0)
        setResult(static_cast<Test>(row.resultEntry), row.verdict == Verdict::Passed);
    if (row.steps & ReadyNode) {
        m_controller->hideButtonWidget();
        m_controller->setupAndStartNMEA2K();
    }
    if (row.steps & GyroOff) {
        qDebug() << "Turning off the Gyro";
        TurnOffGyro();
    }
}

void RemoteStartTest::drawPage(Page page) {
    const PageRow& row = pageRow(page);
    if (row.title.source)
        m_ui->m_testTitleLabel->setText(translated(row.title));
    apply(row.titleShown, m_ui->m_testTitleLabel);

    // The reasons and the result lines are plain, untranslated text.
    switch (row.message) {
    case Message::Text:
        m_ui->m_messageLabel->setText(translated(row.text));
        break;
    case Message::Reason:
        m_ui->m_messageLabel->setText(m_reason);
        break;
    case Message::ReasonRetry:
        m_ui->m_messageLabel->setText(m_reason + QLatin1Char('\n') + tr("Press retry to test again"));
        break;
    case Message::Results: {
        QStringList lines;
        for (const char* line : m_results)
            lines << QString::fromLatin1(line);
        m_ui->m_messageLabel->setText(lines.join(QLatin1Char('\n')));
        break;
    }
    }
    // Four result lines, or a translation on more lines, need more height than the form's; the buttons
    // beside and the overlay's to the right leave no room to widen it.
    ui::fitToText(m_ui->m_messageLabel, m_messageForm, Qt::Vertical);

    QLabel* verdict = m_ui->m_testResultLabel;
    switch (row.verdict) {
    case Verdict::Keep:
        break;
    case Verdict::Hide:
        verdict->hide();
        break;
    case Verdict::ClearAndHide:
        verdict->clear();
        verdict->hide();
        break;
    case Verdict::Passed:
        verdict->setStyleSheet(ui::labelStyle(kTextSize, kPassedColour));
        verdict->setText(tr("TEST PASSED!"));
        verdict->show();
        break;
    case Verdict::Failed:
    case Verdict::FailedPlain:
        verdict->setStyleSheet(ui::labelStyle(kTextSize, kFailedColour));
        verdict->setText(row.verdict == Verdict::Failed ? tr("TEST FAILED!") : tr("TEST FAILED"));
        verdict->show();
        break;
    }
    apply(row.next, m_ui->m_nextButton);
    apply(row.previous, m_ui->m_previousButton);
    apply(row.retry, m_ui->m_retryButton);
    apply(row.exit, m_ui->m_exitButton);
}
