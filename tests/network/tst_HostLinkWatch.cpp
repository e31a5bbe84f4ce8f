// The host's address changes as the kernel announces them, in a private network namespace of the
// test's own: a veth link with test addresses comes, changes its address and goes. The display's address
// rules read the new address at once, and a wait for a change ends with the change or an interrupt.
#include "BoatNamespace.h"
#include "HostAddresses.h"
#include "HostLinkWatch.h"
#include "Waits.h"

#include <QtTest>

#include <future>
#include <memory>

using testsupport::BoatNamespace;

class tst_HostLinkWatch : public QObject {
    Q_OBJECT

private slots:
    void addressesFollowTheHost() {
        QCOMPARE(LastIpv4Address(), QString()); // loop-back only
        QCOMPARE(FirstNetworkedIpAddress(), QString());
        auto boat = std::make_unique<BoatNamespace>();
        QVERIFY(boat->isValid());
        // No waiting: the kernel announced the link and its address before the command returned.
        QCOMPARE(LastIpv4Address(), boat->displayAddress());
        QCOMPARE(FirstNetworkedIpAddress(), boat->displayAddress());
        QVERIFY(HostAddresses::hostAddresses().contains(QHostAddress(boat->displayAddress())));
        QVERIFY(boat->setDisplayAddress(QStringLiteral("10.77.0.9")));
        QCOMPARE(LastIpv4Address(), QStringLiteral("10.77.0.9"));
        QCOMPARE(FirstNetworkedIpAddress(), QStringLiteral("10.77.0.9"));
        boat.reset();
        QCOMPARE(LastIpv4Address(), QString());
    }

    void aWaitEndsWithAChangeOrAnInterrupt() {
        HostLinkWatch watch;
        QVERIFY(watch.isWatching());
        QVERIFY(!watch.takeChanges());
        QCOMPARE(watch.wait(50), HostLinkWatch::Wake::TimeOut);

        auto changed =
            std::async(std::launch::async, [&watch] { return watch.wait(testsupport::ANSWER_WAIT_MS); });
        BoatNamespace boat;
        QVERIFY(boat.isValid());
        QCOMPARE(changed.get(), HostLinkWatch::Wake::Change);

        // The new link may still be announcing itself: a wait that such news ends is waited again.
        auto interrupted = std::async(std::launch::async, [&watch] {
            HostLinkWatch::Wake woke = HostLinkWatch::Wake::Change;
            while (woke == HostLinkWatch::Wake::Change)
                woke = watch.wait(testsupport::ANSWER_WAIT_MS);
            return woke;
        });
        watch.interrupt();
        QCOMPARE(interrupted.get(), HostLinkWatch::Wake::Interrupt);
    }
};

QTEST_GUILESS_MAIN(tst_HostLinkWatch)
#include "tst_HostLinkWatch.moc"
