#pragma once
// The remote-start test tool's pages for the screenshot tool: the tool shown afresh, then driven to a page
// as the installer and the outside controller would get there, its windows on a clock moved by hand.

#include <QImage>

class ScreenshotRig;

enum class RemoteStartPage {
    Ready,
    WaitRemoteStart,
    OnPassed,
    OnFailed,
    WaitPowerOff,
    OffPassed,
    OffFailed,
    RequestRemoteStart,
    OffTimeoutWindow, ///< the stopwatch at 01:12:34
    OffTimeoutPassed,
    OffTimeoutFailed,
    RequestInhibit,
    WaitStabilise,
    RequestStabilise,
    InhibitWindow, ///< the stopwatch at 01:05:00
    InhibitPassed,
    InhibitFailed,
    Results, ///< passes and failures
};

/// Screen 9 at `page`.
QImage remoteStartPage(ScreenshotRig& rig, RemoteStartPage page);

/// For the text-fit check: every failure reason and result line that the shots do not show, each on its
/// page, the tool shown afresh for each.
void remoteStartEveryText(ScreenshotRig& rig);

/// A shot of the screenshot table.
template <RemoteStartPage Page> QImage remoteStartShot(ScreenshotRig& rig) {
    return remoteStartPage(rig, Page);
}
