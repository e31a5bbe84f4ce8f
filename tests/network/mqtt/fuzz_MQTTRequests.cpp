// libFuzzer target over the request decoding: the first byte of an input picks the topic (the global
// and the own request topic, the network and the battery topic, or one the display does not serve), the
// rest is the payload. The decoder acts on a private data model through a host that only records.

#include "AppDatabase.h"
#include "DatabaseService.h"
#include "MQTTRequestDecoder.h"
#include "MQTTTopics.h"
#include "TestNetworkHost.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

struct Target {
    VUZO::DatabaseService store;
    AppDatabase db{nullptr, &store};
    testsupport::TestNetworkHost host{&db};
    MQTTRequestDecoder decoder{host, QStringLiteral("quellmark/request/1"),
                               MQTTRequestDecoder::Publisher{[](int) {}, [] {}}};
};

Target* s_target = nullptr;

const QString kTopics[] = {QLatin1String(mqtt::TOPIC_REQUEST_GLOBAL), QStringLiteral("quellmark/request/1"),
                           QLatin1String(mqtt::TOPIC_NETWORK_CONFIG),
                           QLatin1String(mqtt::TOPIC_BATTERY_CONFIG), QStringLiteral("quellmark/status/1")};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // The decoder's log lines would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    s_target = new Target;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString& topic = kTopics[data[0] % std::size(kTopics)];
    s_target->decoder.decodeMsg(
        topic, QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
    s_target->host.clearRequests();
    return 0;
}
