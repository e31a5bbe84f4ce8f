#pragma once
// What a script left running: the processes that inherited an environment entry from it.

#include <QByteArray>
#include <QStringList>

namespace testsupport {

/// The processes whose environment holds `entry` (e.g. "TMPDIR=<a test's folder>", given only to what the
/// script under test started), each as "pid: command line". A process that has ended but was not reaped
/// yet has no environment left and is not listed.
QStringList processesWithEnvironment(const QByteArray& entry);

} // namespace testsupport
