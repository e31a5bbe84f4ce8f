#include "SettingsSaver.h"

#include "DeviceCommandQueue.h"
#include "SettingsFile.h"

#include <QDebug>
#include <QTimerEvent>

SettingsSaver::SettingsSaver(DeviceCommandQueue& queue, QString path, QObject* parent)
    : QObject(parent), m_queue(queue), m_path(std::move(path)) {
    m_period.start(PERIOD_MS, this);
}

void SettingsSaver::setSaved(const SettingValues& values) {
    m_written = SettingsFile::written(values, SettingSave::Display);
    for (const SettingRow& row : settings::kRows)
        if (!values[row.setting].isValid())
            m_written[row.setting] = QVariant();
    m_latest = m_written;
}

void SettingsSaver::save(const SettingValues& values) {
    m_latest = SettingsFile::written(values, SettingSave::Display);
    if (!m_period.isActive())
        write();
}

void SettingsSaver::flush() {
    write();
}

void SettingsSaver::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_period.timerId())
        return QObject::timerEvent(event);
    m_period.stop();
    write();
}

void SettingsSaver::write() {
    if (m_latest == m_written)
        return;
    m_written = m_latest;
    m_period.start(PERIOD_MS, this);
    m_queue.post([path = m_path, values = m_latest] { return SettingsFile(path).write(values); }, this,
                 [this](bool ok) {
                     if (ok)
                         return;
                     qWarning() << "Settings could not be saved";
                     m_written = SettingValues(); // the next save tries again
                 });
}
