#pragma once
// One state of the remote-start test. The screen (RemoteStartTest) holds the current state and turns
// every button press, gyro power request, store change and timer expiry into one call on it; the state
// decides, through the screen's operations, what the page shows, what the gyro is asked to do and
// which state comes next. A state keeps nothing but its pointer to the screen.

/// What RxCommand carries.
enum class TestInput : int {
    PowerOn = 0,                  ///< the outside controller sent a normal power-on request
    PowerOff = 1,                 ///< it sent a power-off request
    RemoteStart = 2,              ///< it sent a remote-start request
    StabiliseOn = 3,              ///< "Gyro.OperationalMode" became 2 (stabilise on)
    StabilisationAvailable = 5,   ///< "Gyro.stabilizationAvailable" is true
    StabilisationUnavailable = 6, ///< and false
};

/// What ButtonPressed carries; any other id acts as Exit.
enum class TestButton : int { Previous = 0, Next = 1, Retry = 2, Exit = 3 };

class IState {
public:
    virtual ~IState() = default;

    /// A gyro power request or a store change: an id of TestInput.
    virtual void RxCommand(int commandId) = 0;
    /// Once, right after the state has become current: its entry actions.
    virtual void Handle() = 0;
    /// A page button: an id of TestButton.
    virtual void ButtonPressed(int buttonId) = 0;
    /// An expiry of the screen's early or late timer (the stopwatch's ticks never come here).
    virtual void Timeout(int timerId) = 0;
    /// The state's class name, for the log.
    virtual const char* name() const = 0;
};
