#pragma once
// What each page of the remote-start test shows, as one row per page (RemoteStartTest::Page order):
// the test title, the message, the verdict, the result line it writes, the four buttons, and the steps
// that come with the page. Texts carry their translation context; lupdate finds them by the macros.

#include "RemoteStartTest.h"

#include <QtGlobal>

#include <array>

namespace remotestart {

/// A text of the pages with its translation context; no text when `source` is null.
struct PageText {
    const char* context = nullptr;
    const char* source = nullptr;
};

/// What a page does with a widget.
enum class Shown : quint8 { Keep, Show, Hide };

enum class Message : quint8 {
    Text,        ///< the row's text
    Reason,      ///< the failure reason
    ReasonRetry, ///< the failure reason and the retry hint
    Results,     ///< the four result lines
};

enum class Verdict : quint8 {
    Keep,         ///< left as it was (the stopwatch may be running there)
    Hide,         ///< hidden
    Passed,       ///< "TEST PASSED!"
    Failed,       ///< "TEST FAILED!"
    FailedPlain,  ///< "TEST FAILED"
    ClearAndHide, ///< emptied and hidden
};

/// Steps beside the widgets, as bits.
enum PageStep : unsigned {
    NoStep = 0,
    ShowOverlay = 1, ///< first: show the power and stabilise buttons
    ReadyNode = 2,   ///< first mark remote start available; after the buttons hide the overlay and restart
                     ///< the display's NMEA 2000 node
    GyroOff = 4,     ///< last: switch the gyro off
};

struct PageRow {
    PageText title;
    Shown titleShown;
    Message message;
    PageText text; ///< for Message::Text
    Verdict verdict;
    int resultEntry; ///< the test whose result line the verdict writes; -1 for none
    Shown next, previous, retry, exit;
    unsigned steps;
};

constexpr const char* kContext = "RemoteStartTest";
constexpr const char* kTitleContext = "RemoteStart";
constexpr const char* kStateContext = "RemoteStartState";

constexpr PageText kReceiveTest{kTitleContext, QT_TRANSLATE_NOOP("RemoteStart", "Remote Start Receive Test")};
constexpr PageText kPowerOffTest{kTitleContext, QT_TRANSLATE_NOOP("RemoteStart", "Power Off Receive Test")};
constexpr PageText kInhibitTest{
    kContext, QT_TRANSLATE_NOOP("RemoteStartTest", "Remote Start Off Timeout Inhibit Test")};
constexpr PageText kPressNext{kContext, QT_TRANSLATE_NOOP("RemoteStartTest", "Press Next to continue...")};
constexpr PageText kNone{};

constexpr Shown K = Shown::Keep;
constexpr Shown S = Shown::Show;
constexpr Shown H = Shown::Hide;

// clang-format off
constexpr std::array<PageRow, 18> kPages{{
    // Ready
    {kNone, H, Message::Text, {kContext, QT_TRANSLATE_NOOP("RemoteStartTest", "Press 'Next' to continue...")},
     Verdict::Hide, -1, S, H, H, S, ReadyNode | GyroOff},
    // WaitRemoteStart
    {kReceiveTest, S, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest",
                                  "Turn Quellmark ON using the Quellmark\nPower Request Remote Start command.")},
     Verdict::Hide, -1, H, S, H, S, GyroOff},
    // WaitRemoteStartPassed
    {kReceiveTest, K, Message::Text, kPressNext, Verdict::Passed, 0, S, S, H, S, NoStep},
    // WaitRemoteStartFailed
    {{kContext, QT_TRANSLATE_NOOP("RemoteStartTest", "Remote Start Receive Test")}, K, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest",
                                  "Remote Start message incorrect format\nPress retry to test again")},
     Verdict::Failed, 0, S, H, S, S, NoStep},
    // WaitPowerOff
    {kPowerOffTest, K, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest",
                                  "Turn the Quellmark off using the Quellmark\nPower Request OFF command")},
     Verdict::Hide, -1, H, K, K, S, NoStep},
    // WaitPowerOffPassed
    {kNone, K, Message::Text, kPressNext, Verdict::Passed, 1, S, S, H, S, NoStep},
    // WaitPowerOffFailed
    {kPowerOffTest, K, Message::ReasonRetry, kNone, Verdict::Failed, 1, S, H, S, S, NoStep},
    // RequestRemoteStart
    {{kTitleContext, QT_TRANSLATE_NOOP("RemoteStart", "Remote Power Off Timeout Test")}, K, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest",
                                  "Please turn Quellmark ON using the\nQuellmark Remote Start command")},
     Verdict::Hide, -1, H, S, H, S, GyroOff},
    // WaitRemoteStartTimeout
    {{kTitleContext, QT_TRANSLATE_NOOP("RemoteStart", "Remote Start Power Off Timeout Test")}, K, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest",
                                  "Waiting for Remote Start Power Off\nExpected between 1.5 Hours & 2.5 Hours")},
     Verdict::Hide, -1, H, S, H, S, NoStep},
    // WaitPowerOffTimeoutPassed
    {{kContext, QT_TRANSLATE_NOOP("RemoteStartTest", "Waiting for Remote Power Off within Timeout")}, S,
     Message::Text, kPressNext, Verdict::Passed, 2, S, H, K, K, NoStep},
    // WaitPowerOffTimeoutFailed
    {kNone, S, Message::Reason, kNone, Verdict::FailedPlain, 2, S, H, S, S, NoStep},
    // RequestRemoteStartInhibit
    {kInhibitTest, S, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest", "Turn the Quellmark ON using the\nQuellmark Remote Start request")},
     Verdict::Hide, -1, S, S, H, S, NoStep},
    // WaitForStabilizeAvailable
    {kNone, K, Message::Text,
     {kStateContext, QT_TRANSLATE_NOOP("RemoteStartState", "Waiting for Stabilize available...")},
     Verdict::Keep, -1, H, S, H, S, ShowOverlay},
    // RequestStabilizeOn
    {kInhibitTest, S, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest",
                                  "Press the 'Stabilize' button on\nthis screen to turn ON stabilization")},
     Verdict::Keep, -1, H, S, H, S, ShowOverlay},
    // WaitRemoteStartInhibitTimeout
    {kInhibitTest, S, Message::Text,
     {kContext, QT_TRANSLATE_NOOP("RemoteStartTest",
                                  "Waiting for Remote Start Inhibit Timeout...\n(No Power Off Expected for 2.5 hours)")},
     Verdict::Keep, -1, H, K, H, S, ShowOverlay},
    // WaitRemoteStartInhibitPassed
    {kInhibitTest, S, Message::Text, kPressNext, Verdict::Passed, 3, S, K, H, S, ShowOverlay},
    // WaitRemoteStartInhibitFailed
    {kInhibitTest, S, Message::Reason, kNone, Verdict::FailedPlain, 3, S, H, S, S, NoStep},
    // FinalTestResults
    {{kContext, QT_TRANSLATE_NOOP("RemoteStartTest", "Overall Test Results")}, S, Message::Results, kNone,
     Verdict::ClearAndHide, -1, H, H, S, S, NoStep},
}};
// clang-format on

inline const PageRow& pageRow(RemoteStartTest::Page page) {
    return kPages[static_cast<size_t>(page)];
}

/// How a test stands on the results page.
enum class Outcome : quint8 { NotRun, Passed, Failed };

/// The result lines, one row per test (RemoteStartTest::Test order), one column per Outcome: plain,
/// untranslated text.
// clang-format off
constexpr std::array<std::array<const char*, 3>, RemoteStartTest::TEST_COUNT> kResultLines{{
    {"Remote Start On - Not Run",
     "Remote Start On - PASSED",
     "Remote Start On - FAILED"},
    {"Remote Start Off - Not Run",
     "Remote Start Off - PASSED",
     "Remote Start Off - FAILED"},
    {"Remote Start Off Timeout - Not Run",
     "Remote Start Off Timeout - PASSED",
     "Remote Start Off Timeout - FAILED"},
    {"Remote Start Off Timeout Inhibit - Not Run",
     "Remote Start Off Timeout Inhibit - PASSED",
     "Remote Start Off Timeout Inhibit - FAILED"},
}};
// clang-format on

inline const char* resultLine(RemoteStartTest::Test test, Outcome outcome) {
    return kResultLines[static_cast<size_t>(test)][static_cast<size_t>(outcome)];
}

} // namespace remotestart
