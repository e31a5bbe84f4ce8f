#pragma once
// The gyro link's host in tests: a data model, and the LED model check that the controller makes.

#include "AppDatabase.h"
#include "GyroLinkHost.h"

namespace testsupport {

class TestGyroHost : public GyroLinkHost {
public:
    explicit TestGyroHost(AppDatabase* db) : m_db(db) {}
    AppDatabase* getDatabase() override { return m_db; }
    bool doesGyroHaveLEDs() override {
        AppDatabase::GYROMODEL_T model{};
        return m_db->getGyroModel(model) && model == AppDatabase::GYROMODEL_T::ModelWithLeds;
    }

private:
    AppDatabase* m_db;
};

} // namespace testsupport
