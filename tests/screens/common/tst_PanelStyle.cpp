// The display's style goes over the style the application chose, however often it is installed: a second
// install must not put the panel's proxy over the platform's default instead.
#include "PanelStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest>

class tst_PanelStyle : public QObject {
    Q_OBJECT
private slots:
    void overTheChosenStyle_data();
    void overTheChosenStyle();
};

void tst_PanelStyle::overTheChosenStyle_data() {
    QTest::addColumn<int>("installs");
    QTest::newRow("installed once") << 1;
    QTest::newRow("installed again") << 2;
    QTest::newRow("installed three times") << 3;
}

void tst_PanelStyle::overTheChosenStyle() {
    QFETCH(int, installs);
    // The one chosen, as "-style windows" would choose it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows")));
    for (int i = 0; i < installs; ++i)
        ui::installPanelStyle();
    const auto* panel = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(panel);
    QCOMPARE(panel->baseStyle()->objectName(), QStringLiteral("windows"));
    QVERIFY(!qobject_cast<const QProxyStyle*>(panel->baseStyle()));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
}

QTEST_MAIN(tst_PanelStyle)
#include "tst_PanelStyle.moc"
