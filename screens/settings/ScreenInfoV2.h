#pragma once
// Screen 3, the information page: the gyro's model, serial number, controller (GCM) version and memory
// checksums, the display's own version, the drive and IMU software, run and sea hours, TCML, PVMO, the
// latch incursion count (LIC), the control box's version and, while the service tool is on the bus, a
// histogram of G-force counts. A value the gyro reports as not available hides its row and the rows
// below move up. While shown, the screen asks the gyro for its information every 100 ms.

#include "DatabaseService.h"

#include <QBasicTimer>
#include <QLabel>

#include <memory>
#include <vector>

class AppController;
class AppDatabase;
namespace Ui {
class ScreenInfoV2;
}

class ScreenInfoV2 : public QLabel {
    Q_OBJECT

public:
    explicit ScreenInfoV2(AppController* controller);
    ~ScreenInfoV2() override;

    /// Every title, translated now.
    void drawLabels();
    /// Every value from the store; rows shown, hidden and placed by what is available.
    void redraw();

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);

private:
    /// The left column: the checksum rows shown for available checksums, the rows below them moved up.
    void showHideCRCValues(unsigned int applicationCrc, unsigned int calibrationCrc);
    void showHidePvmoAndLicValues(unsigned int pvmo, unsigned int lic);
    void updateFerroboxVersion();
    /// After a change of gyro model the values of the old one are not available until the new one
    /// reports them.
    void writeNotAvailableMarkers();
    /// Each title on its value's baseline, after the rows were placed.
    void standTitlesOnValues();

    AppController* m_controller;
    AppDatabase* m_database;
    std::unique_ptr<Ui::ScreenInfoV2> m_ui;
    QBasicTimer m_infoRequest;
    bool m_pvmoShown = false;
    bool m_licShown = false;
    /// A title, its value, and how far the title stands above its row: a line of CJK glyphs (from the
    /// fallback face, taller than the Latin ones) has its baseline lower in the line.
    struct TitleRow {
        QLabel* title;
        QLabel* value;
        int raise = 0;
    };
    std::vector<TitleRow> m_titleRows;
};
