#pragma once
// What the settings screens' tests share: a chart plotter preference file, a form's widget by name, a
// value of the saved settings, a finger's drag of a slider, and an answer to the modal dialogs that open.

#include "AppController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSettings>
#include <QSlider>
#include <QTimer>

#include <functional>

namespace probes {

/// Chart plotters as the device's preference file lists them, one of each addressing rule.
inline const QByteArray MFD_PREFERENCES = "[QUELLMARK]\n"
                                          "ip_mode=dhcp_server\n"
                                          "[Garmin]\n"
                                          "ip_mode=static\n"
                                          "default_ip_address=192.168.1.10\n"
                                          "default_subnet_mask=255.255.255.0\n"
                                          "[Raymarine]\n"
                                          "ip_mode=dynamic\n"
                                          "[Lowrance]\n"
                                          "modifiable=true\n"
                                          "[SIMRAD]\n"
                                          "quellmark_id_as_server=0\n";

/// The widget `name` of screen `id`.
template <class T> T* widget(AppController* controller, AppController::SCREENID_T id, const char* name) {
    return controller->getScreenWidget(id)->findChild<T*>(QLatin1String(name));
}

/// A value of the group "Settings" of the saved settings file.
inline QVariant saved(const QString& settingsPath, const QString& key) {
    return QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("Settings/") + key);
}

/// Pressing the handle, moving it to `position` and letting it go.
inline void drag(QSlider* slider, int position) {
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

/// Answers every modal dialog that opens while it lives, accepting or rejecting it, and counts them.
class DialogAnswerer {
public:
    explicit DialogAnswerer(bool accept, std::function<void(QDialog*)> look = {}) : m_look(std::move(look)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this, accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return; // an answered dialog is hidden at once, so each counts once
            ++count;
            if (m_look)
                m_look(dialog);
            accept ? dialog->accept() : dialog->reject();
        });
        m_poll.start(10);
    }
    int count = 0;

private:
    QTimer m_poll;
    std::function<void(QDialog*)> m_look;
};

} // namespace probes
