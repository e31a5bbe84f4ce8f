// The buttons of every dialog the program builds carry no stock icon of the platform: under X11 a button
// box gives Ok a tick and Cancel a cross, which are not the panel's icons and push the text off centre.
// Runs on the xcb platform of the test's own Xvfb screen, whose button boxes give those icons.
#include "ConfirmDialog.h"
#include "ControllerFixture.h"
#include "HelmPanelResources.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

QImage iconImage(const QIcon& icon) {
    return icon.pixmap(16).toImage();
}

/// The platform's icon for a standard button, as a button box would give it.
QIcon stockIcon(const QDialogButtonBox* box, QDialogButtonBox::StandardButton which) {
    const QStyle::StandardPixmap pixmap =
        which == QDialogButtonBox::Ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton;
    return box->style()->standardIcon(pixmap, nullptr, box);
}

} // namespace

class tst_DialogButtons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        initHelmPanelResources();
        // The platform does give stock icons here, so a dialog that kept them would be seen.
        QDialogButtonBox bare(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(!bare.button(QDialogButtonBox::Ok)->icon().isNull());
    }

    // The dialogs the controller builds (the service-reminder confirmations of the alarm pop-up and the
    // service page, the battery alerts) and a change confirmation.
    void noStockIcons() {
        ControllerFixture f;
        f.catalog->realBatteryDialogs = true;
        f.start();
        f.afterIntro();
        ConfirmDialog change;

        QStringList dialogs;
        QStringList withIcons;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* box = qobject_cast<QDialogButtonBox*>(widget);
            if (!box)
                continue;
            const QString dialog = QString::fromLatin1(box->window()->metaObject()->className());
            dialogs << dialog;
            for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
                const QPushButton* button = box->button(which);
                if (button && iconImage(button->icon()) == iconImage(stockIcon(box, which)))
                    withIcons << dialog + QLatin1Char(' ') + button->text();
            }
        }
        for (const char* expected :
             {"ConfirmationDialog", "ConfirmDialog", "BatterySocLowDialog", "BatteryStatusDialog"})
            QVERIFY2(dialogs.contains(QLatin1String(expected)), expected);
        QVERIFY2(withIcons.isEmpty(), qPrintable(withIcons.join(QStringLiteral(", "))));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_DialogButtons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DialogButtons.moc"
