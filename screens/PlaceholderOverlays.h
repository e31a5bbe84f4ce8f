#pragma once
// Stand-ins for the overlays that are not built yet (the battery dialogs). They keep the rules the
// controller relies on, so that the battery alerts behave as on the finished display.

#include "ControllerOverlays.h"

#include <QObject>
#include <QWidget>

class PlaceholderBatteryDialogs : public QObject, public BatteryAlertDialogs {
    Q_OBJECT
public:
    explicit PlaceholderBatteryDialogs(QWidget* parent);
    bool runSocLowDialog() override;
    void hideSocLowDialog() override;
    bool runStatusDialog() override;
    void hideStatusDialog() override;

private:
    enum class Kind { SocLow, Status };
    bool run(Kind kind, const QString& title);
    void hide(Kind kind);
    QWidget* m_parentWidget;
    class QDialog* m_open = nullptr;
    Kind m_openKind = Kind::SocLow;
};
