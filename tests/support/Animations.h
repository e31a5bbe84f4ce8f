#pragma once
// Animations brought to their end at once, for tests and pictures that want the state a fade or a slide
// leaves without waiting for it.

class QObject;

namespace testsupport {

/// Every running animation below `root` (the outermost ones; a group ends its members) jumps to its end,
/// which stops it and emits its finished().
void finishRunningAnimations(QObject* root);

} // namespace testsupport
