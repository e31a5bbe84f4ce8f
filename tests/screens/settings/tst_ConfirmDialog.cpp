// The change confirmation: what exec() returns for each answer, the question as one wrapped line and the
// buttons' texts at every showing, and its place in the middle of the panel, active or not.
#include "ConfirmDialog.h"
#include "HelmPanelResources.h"
#include "ScreenProbes.h"
#include "Theme.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QPushButton* button(ConfirmDialog& dialog, QDialogButtonBox::StandardButton which) {
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

} // namespace

class tst_ConfirmDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initHelmPanelResources(); }

    void result_data() {
        QTest::addColumn<int>("button"); // QDialogButtonBox::NoButton: Escape
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << int(QDialogButtonBox::Ok) << 1;
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << 0;
        QTest::newRow("escape") << int(QDialogButtonBox::NoButton) << 0;
    }
    void result() {
        QFETCH(int, button);
        QFETCH(int, result);
        ConfirmDialog dialog;
        QTimer::singleShot(0, &dialog, [&] {
            probes::answer(&dialog, static_cast<QDialogButtonBox::StandardButton>(button));
        });
        QCOMPARE(dialog.exec(), result);
        QVERIFY(!dialog.isVisible());
    }

    // Under X11 without a window manager no window is active until the crew types: the dialog still
    // opens on the panel, also where the panel's window is not at the screen's origin.
    void oneWrappedQuestionCentredOnThePanel_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("active");
        QTest::newRow("active panel at the origin") << QPoint(0, 0) << true;
        QTest::newRow("panel not active, off the origin") << QPoint(100, 60) << false;
    }
    void oneWrappedQuestionCentredOnThePanel() {
        QFETCH(QPoint, at);
        QFETCH(bool, active);
        QWidget panel;
        panel.setGeometry(theme::kPanelRect.translated(at));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QApplication::setActiveWindow(active ? &panel : nullptr);

        ConfirmDialog dialog;
        QVERIFY(!dialog.parent());
        // On the 800 x 480 panel: at 219, 127.
        QCOMPARE(dialog.geometry().translated(-panel.geometry().topLeft()), QRect(219, 127, 361, 226));
        dialog.show();
        const auto* label = dialog.findChild<QLabel*>(QStringLiteral("label"));
        QCOMPARE(label->text(), QStringLiteral("Are you sure you would like to apply this change?"));
        QVERIFY(label->wordWrap());
        // Not Qt's "OK": the dialog's own texts.
        QCOMPARE(button(dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("Ok"));
        QCOMPARE(button(dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(tst_ConfirmDialog)
#include "tst_ConfirmDialog.moc"
