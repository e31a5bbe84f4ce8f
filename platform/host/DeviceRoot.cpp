#include "DeviceRoot.h"

#include <climits>
#include <cstdlib>

namespace VUZO::host {

namespace {

std::string stripTrailingSlashes(std::string p) {
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// realpath() of the longest existing prefix, with the missing tail appended as it stands.
std::string canonicalPrefix(const std::string& path) {
    std::string head = path;
    std::string tail;
    while (!head.empty()) {
        char buf[PATH_MAX];
        if (::realpath(head.c_str(), buf))
            return stripTrailingSlashes(std::string(buf) + tail);
        const auto slash = head.find_last_of('/');
        if (slash == std::string::npos)
            break;
        tail = head.substr(slash) + tail;
        head = head.substr(0, slash);
    }
    return path;
}

} // namespace

std::string deviceRoot() {
    const char* env = std::getenv("HELMPANEL_ROOT");
    if (!env || !*env)
        return "/";
    return stripTrailingSlashes(env);
}

bool isSandboxRoot() { return deviceRoot() != "/"; }

bool isPanelBuild() {
#ifdef HELMPANEL_PANEL_BUILD
    return true;
#else
    return false;
#endif
}

bool mayActOnDevice() { return isPanelBuild() || isSandboxRoot(); }

std::string sandboxRootNeeded() {
    return "a desktop build acts on a device only inside a sandbox root: set HELMPANEL_ROOT to a folder made "
           "by scripts/make-sandbox-root (scripts/run does so for HelmPanel; docs/host-layer.md)";
}

std::string devicePath(const std::string& absolutePath) {
    if (absolutePath.empty() || absolutePath.front() != '/')
        return absolutePath;
    const std::string root = deviceRoot();
    if (root == "/")
        return absolutePath;
    return root + absolutePath;
}

bool isInsideRoot(const std::string& path) {
    const std::string root = deviceRoot();
    if (root == "/")
        return true;
    // A path with ".." components must not climb out even where a component does not exist yet.
    const bool endsInParent = path.size() >= 3 && path.compare(path.size() - 3, 3, "/..") == 0;
    if (path.find("/../") != std::string::npos || endsInParent)
        return false;
    const std::string realRoot = canonicalPrefix(root);
    const std::string realPath = canonicalPrefix(path);
    return realPath == realRoot || realPath.compare(0, realRoot.size() + 1, realRoot + "/") == 0;
}

} // namespace VUZO::host
