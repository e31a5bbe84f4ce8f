#pragma once
// Common base of the transfer states: the engine pointer, the state's name (copied into the engine's
// m_stateName, which log lines print) and the reactions of a state to inputs it does not handle.

#include "IState.h"

#include <string>

namespace firmloader {

class FirmLoaderPrivate;

class EngineState : public IState {
public:
    EngineState(FirmLoaderPrivate* engine, std::string name);

    void RxFrame(int pgn, void* data, int length) override;
    void Handle() override;
    bool TxFrame(FirmLoaderPrivate* context, int pgn, void* data, int length) override;
    void TxError(FirmLoaderPrivate* context, int pgn) override;
    void Timeout() override;

protected:
    /// The engine's current state name, as log lines print it.
    const std::string& stateName() const;
    static void log(const std::string& line);

    FirmLoaderPrivate* m_engine;
    std::string m_name;
};

} // namespace firmloader
