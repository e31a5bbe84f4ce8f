#include "DisplayNetworkInterfaces.h"

DisplayNetworkInterfaces::DisplayNetworkInterfaces(NetworkHost*) {
    m_webServer.start();
}
