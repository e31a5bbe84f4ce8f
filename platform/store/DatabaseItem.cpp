#include "DatabaseItem.h"

namespace VUZO {

DatabaseItem::DatabaseItem() : d(new DatabaseItemData) {}
DatabaseItem::DatabaseItem(const DatabaseItem& other) = default;
DatabaseItem& DatabaseItem::operator=(const DatabaseItem& other) = default;
DatabaseItem::~DatabaseItem() = default;

// QSharedDataPointer's non-const operator-> detaches, so each setter changes this copy only.
void DatabaseItem::setId(const QString& id) {
    d->m_id = id;
}
void DatabaseItem::setValid(bool valid) {
    d->m_isValid = valid;
}
void DatabaseItem::setTimeoutMs(unsigned int timeoutMs) {
    d->m_timeoutMs = timeoutMs;
}
void DatabaseItem::setValue(const QVariant& value) {
    d->m_value = value;
}

} // namespace VUZO
