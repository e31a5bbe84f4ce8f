#pragma once
// How long a test waits for another process (a peer, a broker, a command-line client, a device script, a
// thread of the program that talks to one) to start or answer. A wait ends as soon as the answer comes,
// so the bound costs nothing when things go well; it is long because other builds and tests share the
// machine and may slow everything down many times. How fast an answer comes is measured in bench/.

namespace testsupport {

constexpr int ANSWER_WAIT_MS = 30000;

} // namespace testsupport
