#include "EventDispatcherChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace helmpanel {

void chooseEventDispatcher() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

} // namespace helmpanel
