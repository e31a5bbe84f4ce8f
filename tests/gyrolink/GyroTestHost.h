#pragma once
// The link's host in tests: a private data model, and LEDs on the gyro model that has them.

#include "AppDatabase.h"
#include "GyroLinkHost.h"
#include "GyroProtocol.h"

class TestHost : public GyroLinkHost {
public:
    explicit TestHost(AppDatabase* db) : m_db(db) {}
    AppDatabase* getDatabase() override { return m_db; }
    bool doesGyroHaveLEDs() override {
        AppDatabase::GYROMODEL_T model{};
        m_db->getGyroModel(model);
        return static_cast<unsigned>(model) == gyro::kGyroModelWithLeds;
    }

private:
    AppDatabase* m_db;
};
