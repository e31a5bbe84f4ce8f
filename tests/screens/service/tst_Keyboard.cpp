// The on-screen keyboard over a window with two fields: a touch on a field opens it (through the queued
// keyboard request), its keys type into the field as the field's validator allows, Return and a touch
// beside it close it and end the field's keyboard grab, and where it opens depends on the field.
#include "Actions.h"
#include "Key.h"
#include "Keyboard.h"
#include "LineEdit.h"
#include "Overlay.h"
#include "ScreenProbes.h"
#include "Waits.h"

#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTest>

namespace {

/// A panel-sized window with a field in its upper half and one in its lower half, answering the keyboard
/// request as a screen does.
struct Window {
    QWidget window;
    LineEdit* upper = new LineEdit(&window);
    LineEdit* lower = new LineEdit(&window);
    QMetaObject::Connection request;

    Window() {
        window.resize(800, 480);
        upper->setGeometry(220, 100, 201, 51);
        lower->setGeometry(220, 330, 201, 51);
        const QRegularExpression octets(QStringLiteral("^(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])(?:\\.(?:["
                                                       "0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])){0,3}$"));
        for (LineEdit* field : {upper, lower})
            field->setValidator(new QRegularExpressionValidator(octets, field));
        request = QObject::connect(
            Actions::instance(), &Actions::keyboardSignal, &window, [] { Keyboard::createKeyboard(); },
            Qt::QueuedConnection);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    Overlay* overlay() const { return window.findChild<Overlay*>(); }
    Keyboard* keyboard() const { return window.findChild<Keyboard*>(); }
    /// A touch on `field` as the panel delivers it, and the two queued passes of the request.
    void touch(LineEdit* field) {
        QTest::mouseClick(field, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void type(const QString& keyName) {
        Key* key = keyboard()->findChild<Key*>(keyName);
        QVERIFY2(key, qPrintable(keyName));
        QTest::mouseClick(key, Qt::LeftButton);
    }
};

} // namespace

class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void opensWhereTheFieldLeavesRoom_data() {
        QTest::addColumn<bool>("upperField");
        QTest::addColumn<int>("keyboardY");
        QTest::newRow("field in the upper half: lower half") << true << 240;
        QTest::newRow("field in the lower half: upper half") << false << 0;
    }
    void opensWhereTheFieldLeavesRoom() {
        QFETCH(bool, upperField);
        QFETCH(int, keyboardY);
        Window w;
        LineEdit* field = upperField ? w.upper : w.lower;
        w.touch(field);
        QVERIFY(w.keyboard());
        QCOMPARE(w.overlay()->geometry(), QRect(0, 0, 800, 480));
        QCOMPARE(w.keyboard()->geometry(), QRect(0, keyboardY, 800, 240));
        QVERIFY(field->hasFocus());
        QCOMPARE(QWidget::keyboardGrabber(), field);
        // The keys lie over the other field: a touch there lands on the overlay and opens no second one.
        QCOMPARE(w.window.findChildren<Keyboard*>().size(), 1);
    }

    // Keys typed into an empty field: what the field's validator lets through.
    void typing_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("an address") << QStringList{"1", "9", "2", ".", "1", "6", "8", ".", "0", ".", "7"}
                                    << "192.168.0.7";
        QTest::newRow("backspace") << QStringList{"1", "0", "Backspace", "2"} << "12";
        QTest::newRow("an octet above 255 is refused") << QStringList{"2", "5", "6"} << "25";
        QTest::newRow("a fifth octet is refused")
            << QStringList{"1", ".", "2", ".", "3", ".", "4", "."} << "1.2.3.4";
    }
    void typing() {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        Window w;
        w.touch(w.lower);
        for (const QString& key : keys)
            w.type(key);
        QCOMPARE(w.lower->text(), text);
        QCOMPARE(w.upper->text(), QString());
    }

    void returnClosesAndTypesNothing() {
        Window w;
        w.lower->setText(QStringLiteral("10"));
        w.touch(w.lower);
        QPointer<Overlay> overlay = w.overlay();
        w.type(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(!overlay, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(w.lower->text(), QStringLiteral("10"));
        QVERIFY(!QWidget::keyboardGrabber()); // the field's grab ends with the keyboard
    }

    void aTouchBesideClosesAndTakesTheFocus() {
        Window w;
        w.touch(w.upper);
        QPointer<Overlay> overlay = w.overlay();
        // Between the keys the keyboard stays.
        QTest::mouseClick(w.keyboard(), Qt::LeftButton, {}, QPoint(400, 236));
        QCoreApplication::processEvents();
        QVERIFY(overlay && overlay->isVisible());
        // Beside it (over the field that opened it) it goes, and the field loses the focus.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(300, 120));
        QTRY_VERIFY_WITH_TIMEOUT(!overlay, testsupport::ANSWER_WAIT_MS);
        QVERIFY(!w.upper->hasFocus());
        QVERIFY(!QWidget::keyboardGrabber());
        QCOMPARE(w.upper->text(), QString());
    }

    void touchBeginOpensToo() {
        Window w;
        QTouchDevice* device = QTest::createTouchDevice();
        QTest::touchEvent(&w.window, device).press(0, QPoint(300, 355), &w.window);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(w.keyboard());
        QVERIFY(w.lower->hasFocus());
        QTest::touchEvent(&w.window, device).release(0, QPoint(300, 355), &w.window);
    }

    void withoutAFocusedWidgetNothingOpens() {
        Window w;
        w.window.setFocus();
        w.window.clearFocus();
        QVERIFY(!QApplication::focusWidget());
        QCOMPARE(Keyboard::createKeyboard(), nullptr);
        QVERIFY(!w.overlay());
    }

    void aKeyAfterTheFieldWentDoesNothing() {
        Window w;
        w.touch(w.lower);
        QPointer<Keyboard> keyboard = w.keyboard();
        delete w.lower;
        w.lower = nullptr;
        QTest::mouseClick(keyboard->findChild<Key*>(QStringLiteral("5")), Qt::LeftButton);
        QVERIFY(keyboard); // still open; nothing was sent anywhere
        QCOMPARE(w.upper->text(), QString());
    }
};

QTEST_MAIN(tst_Keyboard)
#include "tst_Keyboard.moc"
