#pragma once
// The receiver's unpack folder stands at a fixed path under the device's /tmp, where a package's update
// script may find its own files. Whatever stood there before is not trusted: a symbolic link in its
// place is refused, an old tree is removed without following any link in it, and the folder is made
// afresh, private to this process's user (mode 0700), and checked before anything is unpacked into it.

#include <string>

namespace firmloader::UnpackFolder {

/// Clears `path` and creates it as a fresh private folder; false (with a log line) when it is a link, the
/// old entry cannot be removed, or the new folder is not what was asked for.
bool prepare(const std::string& path);

/// Removes the folder and everything below it without following links; a link at `path` is refused.
/// True when nothing is left (also when nothing was there).
bool remove(const std::string& path);

} // namespace firmloader::UnpackFolder
