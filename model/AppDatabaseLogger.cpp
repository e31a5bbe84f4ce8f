#include "AppDatabaseLogger.h"

#include "CsvFormat.h"
#include "DeviceRoot.h"
#include "UsbStick.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace {

const QString EVENT_PATH = QStringLiteral("/app/event");
const QString USB_STICK_INFO_FILENAME = QStringLiteral("/app/event/usbinfo.txt");
const QString LOGGER_INI_FILENAME = QStringLiteral("/logger.ini");

// Rows waiting for a slow stick beyond this are dropped rather than piling up in memory.
constexpr int MAX_PENDING_ROWS = 64;

QString devicePath(const QString& path) {
    return QString::fromStdString(VUZO::host::devicePath(path.toStdString()));
}

// Uptime in milliseconds as the files carry it: 32 bits, wrapping after about 49.7 days.
quint32 uptimeMs32() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<quint32>(static_cast<quint64>(ms));
}

} // namespace

AppDatabaseLogger::AppDatabaseLogger(AppDatabase* database, QObject* parent)
    : QObject(parent), m_database(database), m_timer(this), m_watcher(this), m_writer(new LogFileWriter),
      m_infoFile(devicePath(USB_STICK_INFO_FILENAME)), m_requireMountPoint(!VUZO::host::isSandboxRoot()) {
    qRegisterMetaType<LogFileWriter::RowOutcome>("LogFileWriter::RowOutcome");
    m_writer->moveToThread(&m_workerThread);
    connect(&m_workerThread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writer, &LogFileWriter::rowWritten, this, &AppDatabaseLogger::onRowWritten);
    m_workerThread.setObjectName(QStringLiteral("UsbLogWriter"));
    m_workerThread.start(QThread::LowPriority);

    connect(&m_timer, &QTimer::timeout, this, &AppDatabaseLogger::onTimerTimeout);
    // The watch stays on for the life of the logger: it notices the mounter's info file appearing,
    // being rewritten with the real path, and going when the stick is removed.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &AppDatabaseLogger::onDirectoryChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &AppDatabaseLogger::onDirectoryChanged);
    if (!m_watcher.addPath(devicePath(EVENT_PATH)))
        qWarning() << "Cannot watch" << devicePath(EVENT_PATH);
    usbStateCheck();
}

AppDatabaseLogger::~AppDatabaseLogger() {
    m_workerThread.quit();
    m_workerThread.wait();
}

void AppDatabaseLogger::onDirectoryChanged(QString) {
    usbStateCheck();
}

void AppDatabaseLogger::usbStateCheck() {
    const bool infoPresent = QFileInfo::exists(m_infoFile);
    if (infoPresent && !m_watcher.files().contains(m_infoFile))
        m_watcher.addPath(m_infoFile); // the mounter may write the path after creating the file

    if (m_usbState != AppDatabase::USBSTATE_T::NoStick) {
        if (!infoPresent)
            stickRemoved();
        return;
    }
    const QString path = UsbStick::readStickPath(m_infoFile);
    if (path.isEmpty())
        return; // no stick yet, or the mounter has not written a usable path: keep watching
    // On the device a stick is always a mounted file system; a bare folder there is the device's own
    // flash. A sandbox root (host runs, tests) stands for the stick with a plain folder.
    if (m_requireMountPoint && !UsbStick::isMountPoint(path))
        return;
    m_stickPath = path;
    setUsbState(AppDatabase::USBSTATE_T::StickPresent);
    setupLogger();
}

void AppDatabaseLogger::setupLogger() {
    const QString ini = m_stickPath + LOGGER_INI_FILENAME;
    if (!QFileInfo::exists(ini))
        return;
    m_config = LoggerConfig::read(ini);
    QMetaObject::invokeMethod(
        m_writer,
        [writer = m_writer, path = m_stickPath, mountPoint = m_requireMountPoint, config = m_config] {
            writer->openStick(path, mountPoint, config.maxFileSize, config.minimumFreeSpace);
        },
        Qt::QueuedConnection);
    m_entriesLeft = 0;
    m_lastOperationalMode = AppDatabase::GYROOPMODE_T::Stop;
    m_timer.start(static_cast<int>(m_config.intervalMs));
}

void AppDatabaseLogger::stickRemoved() {
    qInfo() << "USB stick removed:" << m_stickPath;
    m_timer.stop();
    m_staleRows = m_pendingRows; // their outcomes, whatever they are, say nothing about a next stick
    m_stickPath.clear();
    m_config = LoggerConfig();
    m_entriesLeft = 0;
    setUsbState(AppDatabase::USBSTATE_T::NoStick);
}

void AppDatabaseLogger::onTimerTimeout() {
    if (m_usbState == AppDatabase::USBSTATE_T::NoStick)
        return;
    const AppDatabase::GYROOPMODE_T previous = m_lastOperationalMode;
    if (!m_database->getGyroOperationalMode(m_lastOperationalMode))
        return;
    if (m_lastOperationalMode != AppDatabase::GYROOPMODE_T::Stop) {
        if (previous == AppDatabase::GYROOPMODE_T::Stop)
            QMetaObject::invokeMethod(m_writer, &LogFileWriter::startNewFile, Qt::QueuedConnection);
        m_entriesLeft = m_config.extraEntriesAfterStop + 1; // the row of this tick and the extra ones
    }
    if (m_entriesLeft == 0) {
        // Also clears an error state once the gyro has stopped and its extra rows are written.
        setUsbState(AppDatabase::USBSTATE_T::StickPresent);
        return;
    }
    writeLog();
    --m_entriesLeft;
    setUsbState(m_usbState);
}

void AppDatabaseLogger::writeLog() {
    if (m_usbState == AppDatabase::USBSTATE_T::LoggingError || m_config.keys.isEmpty())
        return;
    if (m_pendingRows >= MAX_PENDING_ROWS) {
        qWarning() << "USB stick too slow, log row dropped";
        return;
    }
    ++m_pendingRows;
    setUsbState(AppDatabase::USBSTATE_T::Logging);
    QMetaObject::invokeMethod(
        m_writer,
        [writer = m_writer, header = headerLine(), row = rowLine()] { writer->writeRow(header, row); },
        Qt::QueuedConnection);
}

void AppDatabaseLogger::onRowWritten(LogFileWriter::RowOutcome outcome, quint32) {
    --m_pendingRows;
    if (m_staleRows > 0) {
        --m_staleRows; // rows come back in the order they were sent: this one was for the stick that went
        return;
    }
    if (m_usbState == AppDatabase::USBSTATE_T::NoStick)
        return;
    if (outcome == LogFileWriter::RowOutcome::StickRemoved)
        stickRemoved();
    else if (outcome == LogFileWriter::RowOutcome::StickUnusable)
        setUsbState(AppDatabase::USBSTATE_T::LoggingError);
}

void AppDatabaseLogger::setUsbState(AppDatabase::USBSTATE_T state) {
    m_usbState = state;
    m_database->setAppUsbState(state);
}

QString AppDatabaseLogger::headerLine() const {
    QStringList cells{QStringLiteral("System.UptimeMs")};
    cells += m_config.keys;
    return CsvFormat::line(cells);
}

QString AppDatabaseLogger::rowLine() const {
    QStringList cells{QString::number(uptimeMs32())};
    for (const QString& key : m_config.keys) {
        QVariant value;
        m_database->getItemAsVariant(key, value); // a missing item leaves the cell empty
        cells.append(CsvFormat::valueText(value));
    }
    return CsvFormat::line(cells);
}
