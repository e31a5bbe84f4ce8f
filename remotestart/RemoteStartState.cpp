#include "RemoteStartState.h"

#include <QDebug>

namespace {
bool isInput(int id) {
    switch (static_cast<TestInput>(id)) {
    case TestInput::PowerOn:
    case TestInput::PowerOff:
    case TestInput::RemoteStart:
    case TestInput::StabiliseOn:
    case TestInput::StabilisationAvailable:
    case TestInput::StabilisationUnavailable:
        return true;
    }
    return false;
}
} // namespace

void RemoteStartState::RxCommand(int commandId) {
    qDebug() << name() << "received msg" << commandId;
    if (isInput(commandId))
        onInput(static_cast<TestInput>(commandId));
    else
        ignore("unknown command", commandId);
}

void RemoteStartState::ButtonPressed(int buttonId) {
    qDebug() << name() << "a button was pressed:" << buttonId;
    switch (buttonId) {
    case static_cast<int>(TestButton::Previous):
        onPrevious();
        break;
    case static_cast<int>(TestButton::Next):
        onNext();
        break;
    case static_cast<int>(TestButton::Retry):
        onRetry();
        break;
    default:
        m_test->ExitTest();
        break;
    }
}

void RemoteStartState::Timeout(int timerId) {
    qDebug() << name() << "Timeout :" << timerId;
    onTimeout(timerId);
}

void RemoteStartState::onInput(TestInput input) {
    ignore("command", static_cast<int>(input));
}

void RemoteStartState::onPrevious() {
    ignore("Previous");
}

void RemoteStartState::onNext() {
    ignore("Next");
}

void RemoteStartState::onRetry() {
    ignore("Retry");
}

void RemoteStartState::onTimeout(int timerId) {
    ignore("timeout", timerId);
}

void RemoteStartState::ignore(const char* input, int id) const {
    if (id >= 0)
        qDebug() << name() << "ignoring" << input << id;
    else
        qDebug() << name() << "ignoring" << input;
}
