#include "OwnAddress.h"

#include <QHostAddress>
#include <QNetworkInterface>

QString lastOwnIpv4Address() {
    QString own;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol &&
            address != QHostAddress(QHostAddress::LocalHost))
            own = address.toString();
    }
    return own;
}
