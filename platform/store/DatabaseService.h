#pragma once
// The process-wide key/value store. Every piece of gyro, battery and display state passes through it
// as a named DatabaseItem. Reads and writes may come from any thread; every creation, deletion and
// change is announced with onNotify in the writer's thread, after the store's lock is released, so a
// slot connected directly may use the store again. Nothing is persisted.
//
// Items are keyed by their id text: two different ids always name two different items. Callers that
// use an id often resolve it once to a Handle, which skips the id's lookup on every access.

#include "DatabaseItem.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

namespace VUZO {

class DatabaseService : public QObject {
    Q_OBJECT

    struct Slot;

public:
    /// Why onNotify was emitted. Registered as the meta type "VUZO::DatabaseService::NOTIFYREASON_T"
    /// so that the signal crosses threads through queued connections.
    enum NOTIFYREASON_T : qint32 {
        NOTIFYREASON_CREATED = 0,
        NOTIFYREASON_DELETED = 1,
        NOTIFYREASON_CHANGED = 2,
    };
    Q_ENUM(NOTIFYREASON_T)

    /// An id resolved once by handle(). Reads and writes through it behave exactly as through the id
    /// (false while no item of that id exists, also after a deletion), and it stays usable as long as
    /// the store that made it. A default-constructed handle names no item.
    class Handle {
    public:
        Handle() = default;

    private:
        friend class DatabaseService;
        explicit Handle(Slot* slot) : m_slot(slot) {}
        Slot* m_slot = nullptr;
    };

    /// Hears every notification in the writer's thread, after the store's lock is released and just
    /// before onNotify is emitted, for the cost of a virtual call rather than a signal's. As with a
    /// direct connection, its owner removes it before it goes and while no other thread writes.
    class Observer {
    public:
        virtual void itemNotified(const QString& id, NOTIFYREASON_T reason) = 0;

    protected:
        ~Observer() = default;
    };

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
    /// True when an item of `id` exists; unlike a read, it logs nothing when there is none.
    bool hasItem(const QString& id) const;

    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);

    /// The handle of `id`, whether or not an item of that id exists yet.
    Handle handle(const QString& id);

    /// Typed read. The stored value converted to T (T's default when it cannot be converted);
    /// false, with `value` untouched, when the id is unknown. Instantiated for bool, unsigned char,
    /// signed char, unsigned short, int, unsigned int, float, double, QString and QVariant.
    template <typename T> bool getItemValue(const QString& id, T& value) const;
    template <typename T> bool getItemValue(Handle item, T& value) const;

    /// Typed write. Notifies only when the value read as T differs from `value` (exact comparison);
    /// the stored type then becomes T. False when the id is unknown (no item is created).
    template <typename T> bool setItemValue(const QString& id, const T& value);
    template <typename T> bool setItemValue(Handle item, const T& value);

signals:
    // Spelled with the qualified type so that connections by signature string match the slots'
    // onDatabaseNotify(QString,VUZO::DatabaseService::NOTIFYREASON_T).
    void onNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    struct IdHash {
        size_t operator()(const QString& id) const { return qHash(id); }
    };

    using Observers = std::shared_ptr<const std::vector<Observer*>>;

    /// Called without m_mutex: tells `observers` (taken while it was held), then emits onNotify.
    void notify(const QString& id, NOTIFYREASON_T reason, const Observers& observers);
    // With m_mutex held: the slot of an existing item, else null.
    Slot* existing(const QString& id) const;
    static Slot* existing(Handle item);
    static QString idOf(Handle item);
    static const QString& idOf(const QString& id) { return id; }
    /// With m_mutex held: the slot of `id`, made (without an item) when the id is new.
    Slot& slotOf(const QString& id);
    // With m_mutex held; `key` (an id or a handle) names the item in the report when `slot` is null.
    template <typename T, typename Key> static bool read(const Slot* slot, const Key& key, T& value);
    /// Releases `lock` before it notifies.
    template <typename T, typename Key>
    bool write(QMutexLocker& lock, Slot* slot, const Key& key, const T& value);

    /// The ids with an item, and the ids resolved to a handle: their slots stay after a deletion, since
    /// a handle may refer to them.
    std::unordered_map<QString, std::unique_ptr<Slot>, IdHash> m_slots;
    Observers m_observers; ///< replaced, never changed in place, so a writer may walk its copy unlocked
    /// Connections to onNotify; may count one that is gone (then an emit finds nobody), never too few.
    std::atomic<int> m_notifyConnections{0};
    mutable QMutex m_mutex;
};

} // namespace VUZO
