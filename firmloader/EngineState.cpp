#include "EngineState.h"

#include "FirmLoaderPrivate.h"

#include <cassert>
#include <cstdio>

namespace firmloader {

EngineState::EngineState(FirmLoaderPrivate* engine, std::string name)
    : m_engine(engine), m_name(std::move(name)) {
    m_engine->m_stateName = m_name;
}

void EngineState::log(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

const std::string& EngineState::stateName() const {
    return m_engine->m_stateName;
}

void EngineState::RxFrame(int, void* data, int) {
    assert(data && "EngineState::RxFrame");
}

void EngineState::Handle() {
    log("Handle invoked in state " + stateName());
}

bool EngineState::TxFrame(FirmLoaderPrivate* context, int pgn, void* data, int length) {
    assert(context && data && length <= 8 && "EngineState::TxFrame");
    log("TxFrame " + std::to_string(pgn) + " in state: " + m_name);
    return true;
}

void EngineState::TxError(FirmLoaderPrivate*, int) {
    log("TxError in state " + stateName());
}

void EngineState::Timeout() {
    log("Timeout in state - " + stateName());
}

} // namespace firmloader
