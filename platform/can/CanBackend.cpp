#include "CanBackend.h"

#include "SocketCanBackend.h"
#include "VirtualCanBackend.h"
#include "VirtualCanBus.h"

namespace VUZO {

std::unique_ptr<CanBackend> createCanBackend(unsigned int port) {
    if (!vcan::busFolder().empty())
        return std::make_unique<VirtualCanBackend>(port);
    return std::make_unique<SocketCanBackend>(port);
}

std::string canInterfaceName(unsigned int port) {
    return "can" + std::to_string(port);
}

} // namespace VUZO
