#include "DeviceRoot.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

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

// A relative root names a folder from where the program was started; the program may change folder
// (HelmPanel makes "/app" its own) and what it starts inherits the variable. Made absolute once, before
// main, while nothing else runs.
[[maybe_unused]] const bool g_rootMadeAbsolute = [] {
    const char* env = std::getenv("HELMPANEL_ROOT");
    char cwd[PATH_MAX];
    if (!env || !*env || *env == '/' || !::getcwd(cwd, sizeof cwd))
        return false;
    std::string absolute = cwd;
    if (absolute.back() != '/')
        absolute += '/';
    return ::setenv("HELMPANEL_ROOT", (absolute + env).c_str(), 1) == 0;
}();

// What a text of HELMPANEL_ROOT stands for.
struct Root {
    std::string text;    ///< the variable as found
    std::string path;    ///< the root in force: "/" or the sandbox's real path
    std::string refusal; ///< why a desktop build takes it for no sandbox; empty when it does or when unset
};

Root resolve(const std::string& text) {
    Root root{text, "/", {}};
    if (text.empty())
        return root;
    char buf[PATH_MAX];
    const bool found = ::realpath(text.c_str(), buf) != nullptr;
    const int error = errno;
    if (isPanelBuild()) {
        // Any root but "/" itself is a sandbox, and may be made as the program goes.
        if (!found)
            root.path = stripTrailingSlashes(text);
        else if (std::strcmp(buf, "/") != 0)
            root.path = buf;
        return root;
    }
    if (!found) {
        root.refusal = "it cannot be resolved: " + std::string(std::strerror(error));
        return root;
    }
    const std::string real = buf;
    const std::string marker = real + "/" + kSandboxRootMarker;
    struct stat st {};
    if (real == "/")
        root.refusal =
            text == "/" ? "it is this machine's own root" : "it resolves to \"/\", this machine's own root";
    else if (::stat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        root.refusal = real + " is not a folder";
    else if (::lstat(marker.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        root.refusal = real + " holds no " + kSandboxRootMarker + ": it is no copy of dev/root";
    else
        root.path = real;
    return root;
}

// Resolved once for each text the variable takes (tests give a process one sandbox after another).
Root currentRoot() {
    static std::mutex mutex;
    static Root cached;
    static bool resolved = false;
    const char* env = std::getenv("HELMPANEL_ROOT");
    const std::string text = env ? env : "";
    std::lock_guard<std::mutex> lock(mutex);
    if (!resolved || cached.text != text) {
        cached = resolve(text);
        resolved = true;
    }
    return cached;
}

} // namespace

std::string deviceRoot() {
    return currentRoot().path;
}

bool isSandboxRoot() {
    return deviceRoot() != "/";
}

bool isPanelBuild() {
#ifdef HELMPANEL_PANEL_BUILD
    return true;
#else
    return false;
#endif
}

bool mayActOnDevice() {
    return isPanelBuild() || isSandboxRoot();
}

std::string sandboxRootNeeded() {
    const Root root = currentRoot();
    std::string text = "a desktop build acts on a device only inside a sandbox root";
    if (!root.refusal.empty())
        text += ", and HELMPANEL_ROOT=" + root.text + " is none (" + root.refusal + ")";
    return text + ": set HELMPANEL_ROOT to a folder made by scripts/make-sandbox-root (scripts/run does so "
                  "for HelmPanel; docs/host-layer.md)";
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
