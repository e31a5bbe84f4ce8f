#include "VirtualCanFaults.h"

#include "CanBusState.h"
#include "VirtualCanBus.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace VUZO {

std::string VirtualCanFaults::encode() const {
    return std::string("state=") + canStateName(state) + "\ntransmit=" + (transmitFails ? "fail" : "ok") +
           "\n";
}

VirtualCanFaults VirtualCanFaults::decode(const std::string& text, std::string* error) {
    VirtualCanFaults faults;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        bool known = false;
        if (key == "state") {
            if (const auto named = canStateFromName(value)) {
                faults.state = *named;
                known = true;
            }
        } else if (key == "transmit" && (value == "ok" || value == "fail")) {
            faults.transmitFails = value == "fail";
            known = true;
        }
        if (!known && error)
            *error += (error->empty() ? "" : "; ") + ("ignored line \"" + line + "\"");
    }
    return faults;
}

std::string VirtualCanFaults::controlPath(const std::string& ifname, const std::string& folder) {
    const std::string base = folder.empty() ? vcan::busFolder() : folder;
    return base.empty() ? std::string() : base + "/" + ifname + ".control";
}

bool VirtualCanFaults::inject(const std::string& ifname, const VirtualCanFaults& faults,
                              const std::string& folder) {
    const std::string path = controlPath(ifname, folder);
    if (path.empty())
        return false;
    // Written beside and renamed, so a reader never sees half a file.
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << faults.encode();
        if (!out.good())
            return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

void VirtualCanFaults::clear(const std::string& ifname, const std::string& folder) {
    const std::string path = controlPath(ifname, folder);
    if (!path.empty())
        ::unlink(path.c_str());
}

const VirtualCanFaults& VirtualCanFaultReader::current() {
    struct stat st {};
    if (::stat(m_path.c_str(), &st) != 0) {
        m_stamp = -1;
        m_faults = VirtualCanFaults();
        return m_faults;
    }
    const int64_t stamp = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (stamp == m_stamp && uint64_t(st.st_ino) == m_inode)
        return m_faults;
    m_stamp = stamp;
    m_inode = uint64_t(st.st_ino);
    std::ifstream in(m_path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    m_faults = VirtualCanFaults::decode(text.str(), &error);
    if (!error.empty())
        std::printf("%s: %s\n", m_path.c_str(), error.c_str());
    return m_faults;
}

} // namespace VUZO
