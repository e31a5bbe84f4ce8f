#pragma once
// What the states of the remote-start test share: the screen they work on, the dispatch of button ids
// (Previous, Next, Retry; any other id is Exit) and of command ids, and the step to the next state.
// A state overrides the inputs it acts on; every other input is logged and ignored, and the state stays.

#include "IState.h"
#include "RemoteStartTest.h"

#include <memory>

class RemoteStartState : public IState {
public:
    explicit RemoteStartState(RemoteStartTest* test) : m_test(test) {}

    void RxCommand(int commandId) final;
    void ButtonPressed(int buttonId) final;
    void Timeout(int timerId) final;

protected:
    virtual void onInput(TestInput input);
    virtual void onPrevious();
    virtual void onNext();
    virtual void onRetry();
    virtual void onTimeout(int timerId);

    /// Goes on to state `Next`: made, made current and its entry actions run. The caller may still use
    /// m_test afterwards (the screen frees the caller once the input has been handled), nothing else.
    template <typename Next> void goTo() {
        m_test->setState(std::make_unique<Next>(m_test));
        m_test->Handle();
    }
    /// Goes on to the failed page `Failed`, which shows `reason` as it is written (untranslated).
    template <typename Failed> void failWith(const char* reason) {
        m_test->m_reason = QString::fromLatin1(reason);
        goTo<Failed>();
    }
    /// Logs an input that this state does not act on.
    void ignore(const char* input, int id = -1) const;

    RemoteStartTest* const m_test;
};
