#pragma once
// The process-wide key/value store. Every piece of gyro, battery and display state passes through it
// as a named DatabaseItem. Reads and writes may come from any thread; every creation, deletion and
// change is announced with onNotify in the writer's thread, after the store's lock is released, so a
// slot connected directly may use the store again. Nothing is persisted.
//
// Items are keyed by their id text: two different ids always name two different items.

#include "DatabaseItem.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

namespace VUZO {

class DatabaseService : public QObject {
    Q_OBJECT

public:
    /// Why onNotify was emitted. Registered as the meta type "VUZO::DatabaseService::NOTIFYREASON_T"
    /// so that the signal crosses threads through queued connections.
    enum NOTIFYREASON_T : qint32 {
        NOTIFYREASON_CREATED = 0,
        NOTIFYREASON_DELETED = 1,
        NOTIFYREASON_CHANGED = 2,
    };
    Q_ENUM(NOTIFYREASON_T)

    /// The one store of the process, built on first use and kept until exit.
    static DatabaseService* getInstance();

    /// A private store; the program uses getInstance(), tests build their own.
    explicit DatabaseService(QObject* parent = nullptr);
    ~DatabaseService() override;

    /// Adds a copy of the item under its id; false (and nothing emitted) when the id exists.
    bool createItem(const DatabaseItem& item);
    /// Copies the stored item into `item`; false, with `item` untouched, when the id is unknown.
    bool getItem(const QString& id, DatabaseItem& item) const;
    /// Replaces the stored item of the item's id and always notifies; false when the id is unknown.
    bool setItem(const DatabaseItem& item);
    /// Removes the item; false when the id is unknown.
    bool deleteItem(const QString& id);

    /// Typed read. The stored value converted to T (T's default when it cannot be converted);
    /// false, with `value` untouched, when the id is unknown. Instantiated for bool, unsigned char,
    /// signed char, unsigned short, int, unsigned int, float, double, QString and QVariant.
    template <typename T> bool getItemValue(const QString& id, T& value) const;

    /// Typed write. Notifies only when the value read as T differs from `value` (exact comparison);
    /// the stored type then becomes T. False when the id is unknown (no item is created).
    template <typename T> bool setItemValue(const QString& id, const T& value);

signals:
    // Spelled with the qualified type so that connections by signature string match the slots'
    // onDatabaseNotify(QString,VUZO::DatabaseService::NOTIFYREASON_T).
    void onNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);

private:
    /// Called with m_mutex held: a non-zero timeout is recorded, zero forgets the entry.
    void setTimeout(const QString& key, quint32 timeoutMs);

    QHash<QString, DatabaseItem> m_items;
    QMap<QString, quint32> m_timeouts; ///< recorded with each item; no item ever expires
    mutable QMutex m_mutex;
};

} // namespace VUZO
