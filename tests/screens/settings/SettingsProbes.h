#pragma once
// What the settings screens' tests share: a chart plotter preference file, a form's widget by name, a
// value of the saved settings, and a finger's drag of a slider and its tap on the handle.

#include "AppController.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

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

/// A finger put on the centre of the handle and lifted without moving.
inline void tapHandle(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->invertedAppearance() != (slider->orientation() == Qt::Horizontal &&
                                                         slider->layoutDirection() == Qt::RightToLeft);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const QPoint centre =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, centre);
}

} // namespace probes
