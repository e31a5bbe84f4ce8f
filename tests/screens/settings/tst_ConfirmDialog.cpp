// The change confirmation: what exec() returns for each answer, the question as one wrapped line and the
// buttons' texts at every showing, and its place in the middle of the panel.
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

    void oneWrappedQuestionCentredOnThePanel() {
        QWidget panel;
        panel.setGeometry(theme::kPanelRect);
        panel.show();
        QApplication::setActiveWindow(&panel);

        ConfirmDialog dialog;
        QVERIFY(!dialog.parent());
        // On the 800 x 480 panel at the origin: at 219, 127.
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
