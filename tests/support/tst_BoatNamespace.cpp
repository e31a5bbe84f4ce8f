// The second network namespace of the network tests: the boat's end of the pair lands in the boat's
// namespace however late the holder process makes it.
#include "BoatNamespace.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::BoatNamespace;

class tst_BoatNamespace : public QObject {
    Q_OBJECT

private slots:
    void boatEndInTheBoatNamespaceWhenTheHolderIsLate();
};

void tst_BoatNamespace::boatEndInTheBoatNamespaceWhenTheHolderIsLate() {
    // On a busy machine the holder's process may run a while before it makes its namespace; an
    // unshare that starts a second late plays that.
    QTemporaryDir bin;
    QFile late(bin.filePath("unshare"));
    QVERIFY(late.open(QIODevice::WriteOnly));
    late.write("#!/bin/sh\nsleep 1\nexec /usr/bin/unshare \"$@\"\n");
    late.close();
    QVERIFY(late.setPermissions(late.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    BoatNamespace boat;
    qputenv("PATH", path);
    QVERIFY(boat.isValid());

    QVERIFY(!testsupport::runHere("ip", {"link", "show", "dev", "hpboat0"})); // not left on this side
    const BoatNamespace::Result link = boat.run("ip", {"-o", "addr", "show", "dev", "hpboat0"});
    QCOMPARE(link.exitCode, 0);
    QVERIFY2(link.output.contains(boat.boatAddress().toUtf8()), link.output.constData());
}

QTEST_GUILESS_MAIN(tst_BoatNamespace)
#include "tst_BoatNamespace.moc"
