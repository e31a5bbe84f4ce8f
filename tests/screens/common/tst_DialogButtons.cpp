// The buttons of every dialog the program builds carry no stock icon of the platform and keep no room for
// one: under X11 a button box gives Ok a tick and Cancel a cross, which are not the panel's icons, and
// widens each of its buttons by an icon and its gap, which pushes the texts aside (offscreen, the
// service-reminder confirmation's "Confirm" would lie 20 px left of its place). Runs with the program's
// style on the xcb platform of the test's own Xvfb screen, whose button boxes do both.
#include "ConfirmDialog.h"
#include "ControllerFixture.h"
#include "DialogAnswers.h"
#include "HelmPanelResources.h"
#include "PanelStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

QImage iconImage(const QIcon& icon) {
    return icon.pixmap(16).toImage();
}

/// The platform's icon for a standard button, as a button box would give it; none for other buttons.
QIcon stockIcon(const QDialogButtonBox* box, QDialogButtonBox::StandardButton which) {
    switch (which) {
    case QDialogButtonBox::Ok:
        return box->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, box);
    case QDialogButtonBox::Cancel:
        return box->style()->standardIcon(QStyle::SP_DialogCancelButton, nullptr, box);
    default:
        return {};
    }
}

/// The platform's style, but its button boxes give no icons and keep no room for them, as the offscreen
/// platform's theme has it.
class WithoutButtonBoxIcons : public QProxyStyle {
public:
    WithoutButtonBoxIcons() : QProxyStyle(QStringLiteral("fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

/// What is wrong with the buttons of `box`: a stock icon, or another place than the same button's in a
/// box of the same dialog that never had icons (same place, texts, roles and style sheets).
QStringList faults(QDialogButtonBox* box, QStyle* withoutIcons) {
    const QString dialog = QString::fromLatin1(box->window()->metaObject()->className());
    QDialogButtonBox plain(box->orientation(), box->parentWidget());
    plain.setStyle(withoutIcons);
    plain.setFont(box->font());
    plain.setStyleSheet(box->styleSheet());
    plain.setGeometry(box->geometry());
    plain.setCenterButtons(box->centerButtons());
    QList<QPair<QAbstractButton*, QPushButton*>> pairs;
    for (QAbstractButton* button : box->buttons()) {
        QPushButton* twin = plain.addButton(button->text(), box->buttonRole(button));
        twin->setStyleSheet(button->styleSheet());
        pairs.append({button, twin});
    }
    box->layout()->activate();
    plain.layout()->activate();

    QStringList found;
    for (const auto& [button, twin] : pairs) {
        const QString name = dialog + QLatin1Char(' ') + button->text();
        const QIcon stock = stockIcon(box, box->standardButton(button));
        if (!stock.isNull() && iconImage(button->icon()) == iconImage(stock))
            found << name + QStringLiteral(": stock icon");
        if (button->geometry() != twin->geometry())
            found << QStringLiteral("%1: x %2-%3, without icons %4-%5")
                         .arg(name)
                         .arg(button->geometry().left())
                         .arg(button->geometry().right())
                         .arg(twin->geometry().left())
                         .arg(twin->geometry().right());
    }
    return found;
}

} // namespace

class tst_DialogButtons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        initHelmPanelResources();
        // The platform does give stock icons here, so a dialog that kept them would be seen.
        QDialogButtonBox bare(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(!stockIcon(&bare, QDialogButtonBox::Ok).isNull());
    }

    // The dialogs the controller builds (the service-reminder confirmations of the alarm pop-up and the
    // service page, the battery alerts), a change confirmation and the network screen's warning.
    void plainButtonsOfTheirTextsSize() {
        ControllerFixture f;
        f.catalog->realBatteryDialogs = true;
        f.start();
        f.afterIntro();
        ConfirmDialog change;
        WithoutButtonBoxIcons withoutIcons;

        QStringList dialogs;
        QStringList found;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* box = qobject_cast<QDialogButtonBox*>(widget);
            if (!box)
                continue;
            QWidget* dialog = box->window();
            dialogs << QString::fromLatin1(dialog->metaObject()->className());
            dialog->show(); // laid out with the texts of its showing (a status dialog without an alert hides)
            QCoreApplication::processEvents();
            found << faults(box, &withoutIcons);
            dialog->hide();
        }
        for (const char* expected :
             {"ConfirmationDialog", "ConfirmDialog", "BatterySocLowDialog", "BatteryStatusDialog"})
            QVERIFY2(dialogs.contains(QLatin1String(expected)), expected);

        QVERIFY(f.switchTo(AppController::SCREENID_V2_SERVICE_HIDDEN));
        auto* mode = f.controller->findChild<QComboBox*>(QStringLiteral("m_dhcpMode"));
        mode->setCurrentIndex(int(AppDatabase::DHCP_MODE_T::StaticAddress));
        emit mode->activated(mode->currentIndex());
        f.controller->findChild<QLineEdit*>(QStringLiteral("m_staticIpAddress"))
            ->setText(QStringLiteral("10.1.2"));
        DialogAnswers answers({}, DialogAnswers::Accept, [&](QDialog* warning) {
            found << faults(warning->findChild<QDialogButtonBox*>(), &withoutIcons);
        });
        f.controller->findChild<QPushButton*>(QStringLiteral("m_confirm"))->click();
        QCOMPARE(answers.seen, QStringList{"Invalid IP Address"});

        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ui::installPanelStyle();
    tst_DialogButtons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DialogButtons.moc"
