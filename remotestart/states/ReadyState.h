#pragma once
// The start of a run: the Ready page (remote start marked available, the NMEA 2000 node restarted,
// the gyro off). Next begins Remote Start On.

#include "RemoteStartState.h"

class ReadyState : public RemoteStartState {
public:
    using RemoteStartState::RemoteStartState;

    const char* name() const override { return "ReadyState"; }
    void Handle() override;

private:
    void onNext() override;
};
