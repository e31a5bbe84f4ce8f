#include "SettingsSaver.h"

#include "LimitedLog.h"
#include "SettingsFile.h"

#include <QTimerEvent>

SettingsSaver::SettingsSaver(QString path, QObject* parent)
    : SettingsSaver(std::move(path), Writer(), parent) {}

SettingsSaver::SettingsSaver(QString path, Writer write, QObject* parent)
    : QObject(parent), m_path(std::move(path)),
      m_write(write ? std::move(write) : [](const QString& file, const SettingValues& values) {
          return SettingsFile(file).write(values);
      }) {
    m_period.start(PERIOD_MS, this);
}

void SettingsSaver::setSaved(const SettingValues& values) {
    m_written = SettingsFile::written(values, SettingSave::Display);
    for (const SettingRow& row : settings::kRows)
        if (!values[row.setting].isValid())
            m_written[row.setting] = QVariant();
    m_latest = m_written;
    m_owed = false;
}

void SettingsSaver::save(const SettingValues& values) {
    m_latest = SettingsFile::written(values, SettingSave::Display);
    m_owed = m_latest != m_written;
    if (m_owed && !m_period.isActive())
        write();
}

void SettingsSaver::flush() {
    if (m_owed || m_failed)
        write();
}

bool SettingsSaver::waitUntilWritten(int timeoutMs) {
    return m_writes.waitUntilIdle(timeoutMs);
}

void SettingsSaver::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_period.timerId())
        return QObject::timerEvent(event);
    m_period.stop();
    if (m_owed)
        write();
}

void SettingsSaver::write() {
    m_written = m_latest;
    m_owed = false;
    m_failed = false; // the write below tells again
    m_period.start(PERIOD_MS, this);
    m_writes.post([write = m_write, path = m_path, values = m_latest] { return write(path, values); }, this,
                  [this](bool ok) {
                      // Results come in the order of the writes: the last one tells.
                      m_failed = !ok;
                      if (!ok)
                          warnLimited(m_failureLog, QStringLiteral("Settings could not be saved; tried "
                                                                   "again at the next change"));
                  });
}
