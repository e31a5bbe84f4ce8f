#pragma once
// The event dispatcher of the program's threads, chosen before the application object is built.
//
// Qt's own dispatcher rather than GLib's: every received gyro frame wakes the GUI thread to deliver
// the data model's notifications, and a wake-up through GLib's main loop costs about a third more.
// Nothing in the program runs GLib sources. Set QT_NO_GLIB (even empty) to keep a choice of one's own;
// an empty value runs GLib's loop, for comparison.

namespace helmpanel {

/// Call before QCoreApplication (or a subclass) is constructed; it then holds for every thread.
void chooseEventDispatcher();

} // namespace helmpanel
