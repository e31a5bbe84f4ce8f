#pragma once
// The alarm pop-up over the gauge and the graph: the gyro's active alarms followed by the display's
// active reminders, one entry per page, each with its kind and page number, description, code, service
// code where it has one, a scrolling help text with a QR code or the dealer map, and the buttons its kind
// asks for: reset the alarm (a run request), clear the latch warning, and for the reminders remind me
// later / OK, reset the service reminder (after the confirmation dialog) or confirm the angle sensor's
// calibration. Reset and clear-latch requests are refused for 2 s after each one.
//
// Layout: wide (660 x 370) while any entry blocks the power command, the button bar hidden; narrow
// (485 x 370) beside the button bar when every entry leaves power available (types 35 and 50). The rule
// is the data model's (AppDatabase::isPowerAvailableFor), so a code missing from the alarm table blocks
// power here too. The title's count and the pages come from one reading of both lists.
//
// The controller decides when the pop-up shows and hides. What the crew sees are widgets the pop-up makes
// in the main window (the parent given); this widget itself is empty.

#include "ConfirmationDialog.h"
#include "ControllerOverlays.h"
#include "DatabaseService.h"

#include <QBasicTimer>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>

class AppController;
class AppDatabase;
class QLabel;
class QPushButton;
class QTextEdit;

class AlarmPopupWidgetV2 : public QWidget, public AlarmPopupOverlay {
    Q_OBJECT

public:
    static constexpr int GUARD_MS = 2000;

    /// Builds the pop-up's widgets in `parent` (the main window), hidden; `rect` is where it first lies
    /// (the controller passes 70, 40, 660 x 370).
    AlarmPopupWidgetV2(QWidget* parent, AppController* controller, const QRect& rect);
    ~AlarmPopupWidgetV2() override;

    QWidget* widget() override { return this; }
    bool isPopupVisible() const override { return m_visible; }
    /// Recounts; with entries to show, shows the pop-up on its current page (from screens above the graph
    /// it first goes to the gauge). Nothing more while already shown.
    void showPopup() override;
    void hidePopup() override;
    /// The controller's visible alarm count := active alarms + active reminders.
    void updateVisibleAlarms() override;

    /// Fills the page of the current entry and lays the pop-up out for the whole list.
    void updateAlarmStrings();
    void drawWidePopup();
    void drawNarrowPopup();

protected:
    void timerEvent(QTimerEvent* event) override;
    /// A language change redraws the pop-up while it is shown.
    void changeEvent(QEvent* event) override;

private slots:
    void onPowerEvent();
    void onClearLatchButtonClicked();
    void onNextAlarm();
    void onPrevAlarm();
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onResetClicked();
    void onRemindClicked();

private:
    enum Layout { Wide = 0, Narrow = 1 };
    void layOut(Layout layout);
    void showReminderButtons(unsigned int code);
    void fitDescriptionBesideCaption();
    void setHelpText(unsigned int code);
    /// Runs `request` unless the guard is running, then starts the guard.
    template <typename Request> void guarded(Request request);
    /// Every widget of the pop-up, for showing and hiding together.
    std::array<QWidget*, 14> parts() const;

    AppController* m_controller;
    AppDatabase* m_database;
    ConfirmationDialog m_dialog;
    QRect m_rect;
    Layout m_layout = Wide;
    std::array<QPixmap, 2> m_backgrounds; ///< rendered once per layout, when first needed

    QLabel* m_background;
    QLabel* m_title;
    QLabel* m_description;
    QTextEdit* m_help;
    QLabel* m_codeCaption;
    QLabel* m_codeValue;
    QLabel* m_serviceCaption;
    QLabel* m_serviceValue;
    QPushButton* m_reset;
    QPushButton* m_remind;
    QPushButton* m_serviceReset;
    QPushButton* m_clearLatch;
    QPushButton* m_next;
    QPushButton* m_back;

    unsigned int m_code = 0; ///< of the entry on the current page
    int m_page = 0;
    bool m_visible = false;
    QBasicTimer m_guard;
};
