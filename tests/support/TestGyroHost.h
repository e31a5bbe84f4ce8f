#pragma once
// The gyro link's host in tests: a data model, the LED model check that the controller makes, and a roll
// graph history.

#include "AppDatabase.h"
#include "GyroLinkHost.h"
#include "RollGraphHistory.h"

namespace testsupport {

class TestGyroHost : public GyroLinkHost {
public:
    explicit TestGyroHost(AppDatabase* db) : m_db(db) {}
    AppDatabase* getDatabase() override { return m_db; }
    bool doesGyroHaveLEDs() override {
        AppDatabase::GYROMODEL_T model{};
        return m_db->getGyroModel(model) && model == AppDatabase::GYROMODEL_T::ModelWithLeds;
    }
    RollGraphHistory& rollGraphHistory() override { return m_rollHistory; }

private:
    AppDatabase* m_db;
    RollGraphHistory m_rollHistory;
};

} // namespace testsupport
