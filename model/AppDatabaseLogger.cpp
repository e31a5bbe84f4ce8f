#include "AppDatabaseLogger.h"

#include "CsvFormat.h"
#include "DeviceRoot.h"
#include "UsbStick.h"

#include <QDebug>
#include <QFileInfo>

#include <chrono>
#include <utility>

namespace {

const QString EVENT_PATH = QStringLiteral("/app/event");
const QString USB_STICK_INFO_FILENAME = QStringLiteral("/app/event/usbinfo.txt");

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
    : QObject(parent), m_database(database), m_timer(this), m_watcher(this),
      m_infoFile(devicePath(USB_STICK_INFO_FILENAME)), m_requireMountPoint(!VUZO::host::isSandboxRoot()) {
    qRegisterMetaType<LogFileWriter::RowOutcome>("LogFileWriter::RowOutcome");
    qRegisterMetaType<LogFileWriter::StickCheck>("LogFileWriter::StickCheck");
    qRegisterMetaType<LoggerConfig>("LoggerConfig");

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
    releaseWriter(WRITER_STOP_WAIT_MS);
}

void AppDatabaseLogger::startWriter() {
    // No parent: a thread stuck in a stick's file system must outlive the logger (see releaseWriter).
    m_writerThread = new QThread;
    m_writerThread->setObjectName(QStringLiteral("UsbLogWriter"));
    m_writer = new LogFileWriter;
    m_writer->moveToThread(m_writerThread);
    connect(m_writerThread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writerThread, &QThread::finished, m_writerThread, &QObject::deleteLater);
    // Answers already on their way when a writer is released still arrive: only the current one's count.
    const quint64 writer = ++m_writerGeneration;
    connect(m_writer, &LogFileWriter::stickOpened, this,
            [this, writer](QString path, LogFileWriter::StickCheck check, LoggerConfig config) {
                if (writer == m_writerGeneration)
                    onStickOpened(path, check, config);
            });
    connect(m_writer, &LogFileWriter::rowWritten, this,
            [this, writer](LogFileWriter::RowOutcome outcome, quint32 fileNumber) {
                if (writer == m_writerGeneration)
                    onRowWritten(outcome, fileNumber);
            });
    m_writerThread->start(QThread::LowPriority);
}

void AppDatabaseLogger::releaseWriter(int waitMs) {
    if (!m_writerThread)
        return;
    QThread* thread = std::exchange(m_writerThread, nullptr);
    LogFileWriter* writer = std::exchange(m_writer, nullptr);
    disconnect(writer, nullptr, this, nullptr);
    ++m_writerGeneration;
    m_checking = false;
    m_pendingRows = 0; // their outcomes, whatever they are, say nothing about a next stick
    if (waitMs == 0) {
        writer->cancel();
        thread->quit();
        return; // it deletes itself once it has finished
    }
    // Queued behind the rows already handed over, so that those are written first.
    QMetaObject::invokeMethod(
        writer, [thread] { thread->quit(); }, Qt::QueuedConnection);
    if (thread->wait(static_cast<unsigned long>(waitMs))) {
        delete thread;
        return;
    }
    // Still inside a stick's file system: the program goes on without it, and nothing but its rows is lost.
    qWarning() << "USB log writer still busy after" << waitMs << "ms; left behind";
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
    if (m_checking) {
        m_recheck = true; // one look at a stick at a time; this change is looked at after it
        return;
    }
    const QString path = UsbStick::readStickPath(m_infoFile);
    if (path.isEmpty())
        return; // no stick yet, or the mounter has not written a usable path: keep watching
    if (!m_writer)
        startWriter();
    m_checking = true;
    QMetaObject::invokeMethod(
        m_writer,
        [writer = m_writer, path, mountPoint = m_requireMountPoint] { writer->openStick(path, mountPoint); },
        Qt::QueuedConnection);
}

void AppDatabaseLogger::onStickOpened(const QString& path, LogFileWriter::StickCheck check,
                                      const LoggerConfig& config) {
    m_checking = false;
    // The mounter may have moved on while the stick was looked at: only the stick it still names counts.
    if (check != LogFileWriter::StickCheck::NotReady && UsbStick::readStickPath(m_infoFile) == path) {
        m_stickPath = path;
        setUsbState(AppDatabase::USBSTATE_T::StickPresent);
        if (check == LogFileWriter::StickCheck::Ready) {
            m_config = config;
            m_entriesLeft = 0;
            m_lastOperationalMode = AppDatabase::GYROOPMODE_T::Stop;
            m_timer.start(static_cast<int>(m_config.intervalMs));
        }
    }
    if (std::exchange(m_recheck, false))
        usbStateCheck();
}

void AppDatabaseLogger::stickRemoved() {
    qInfo() << "USB stick removed:" << m_stickPath;
    m_timer.stop();
    // Its writer may be stuck in the stick's file system: the next stick gets a writer of its own.
    releaseWriter(0);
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

QString AppDatabaseLogger::rowLine() {
    QStringList cells{QString::number(uptimeMs32())};
    for (const QString& key : m_config.keys) {
        QVariant value;
        m_database->getItemAsVariant(key, value, m_unknownItemLog); // a missing item leaves the cell empty
        cells.append(CsvFormat::valueText(value));
    }
    return CsvFormat::line(cells);
}
