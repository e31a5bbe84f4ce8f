#pragma once
// A transfer port for tests: it opens at once and takes every setting; what becomes of a frame is the
// test's own TxFrame.

#include "CANInterface.h"

namespace fixture {

class AcceptingPort : public firmloader::CANInterface {
public:
    bool Open(std::string) override { return true; }
    bool Close() override { return true; }
    bool SetPGNRange(int, int) override { return true; }
    bool SetConfig(int) override { return true; }
    void registerErrorCallback(const std::function<void(std::string, unsigned char)>&) override {}
};

} // namespace fixture
