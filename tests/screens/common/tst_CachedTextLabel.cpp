// The label that paints a text it has shown before from a picture: on screen it must look exactly like
// a QLabel with the same text and settings, through changes of text, font, colour and size; a device
// that keeps texts as texts (the text-fit check's recorder) gets the text, not the picture.
#include "CachedTextLabel.h"
#include "StyleStrings.h"
#include "TextRecorder.h"

#include <QImage>
#include <QTest>
#include <QTextDocument>

namespace {

constexpr QSize LABEL_SIZE(171, 131);

// The largest difference of one colour channel between the two labels' pixels on screen.
int worstDifference(QWidget& window, const QLabel& cached, const QLabel& plain) {
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < cached.height(); ++y)
        for (int x = 0; x < cached.width(); ++x) {
            const QRgb a = shown.pixel(cached.pos() + QPoint(x, y));
            const QRgb b = shown.pixel(plain.pos() + QPoint(x, y));
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

} // namespace

class tst_CachedTextLabel : public QObject {
    Q_OBJECT

private slots:
    void paintsItsTextWhereTextIsKept() {
        QWidget window;
        CachedTextLabel label(&window);
        label.resize(LABEL_SIZE);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label.setText(QStringLiteral("12.5")); // on screen: its picture is taken
        TextRecorder recorder(label, label.size());
        label.render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        QString drawn;
        for (const TextRecorder::Drawn& text : recorder.drawn())
            drawn += text.text;
        QCOMPARE(drawn, QStringLiteral("12.5"));
    }

    void looksLikeAPlainLabel() {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #203040;"));
        window.resize(2 * LABEL_SIZE.width() + 20, LABEL_SIZE.height());
        CachedTextLabel cached(&window);
        QLabel plain(&window);
        cached.setGeometry(QRect(QPoint(0, 0), LABEL_SIZE));
        plain.setGeometry(QRect(QPoint(LABEL_SIZE.width() + 20, 0), LABEL_SIZE));
        for (QLabel* label : {static_cast<QLabel*>(&cached), &plain}) {
            label->setAttribute(Qt::WA_NoSystemBackground);
            label->setStyleSheet(QStringLiteral("background: transparent;"));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        const auto show = [&](const QString& number) {
            const QString text = ui::numeralWithDegree(number);
            cached.setText(text);
            plain.setText(text);
            QCoreApplication::processEvents();
            QCOMPARE(cached.text(), text);
        };
        show(QStringLiteral("0"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Each step: a new text, a text seen before, and a change that the old pictures do not show.
        struct Step {
            const char* what;
            std::function<void()> change;
        };
        const Step steps[] = {
            {"first text once shown", [] {}},
            {"a new text", [&] { show(QStringLiteral("-12")); }},
            {"a text seen before", [&] { show(QStringLiteral("0")); }},
            {"another new text", [&] { show(QStringLiteral("8")); }},
            {"the font",
             [&] {
                 for (QLabel* label : {static_cast<QLabel*>(&cached), &plain})
                     label->setFont(QFont(label->font().family(), 6));
                 show(QStringLiteral("0"));
             }},
            {"the alignment",
             [&] {
                 cached.setAlignment(Qt::AlignLeft | Qt::AlignTop);
                 plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
                 show(QStringLiteral("8"));
             }},
            {"the size",
             [&] {
                 cached.resize(LABEL_SIZE.width(), 60);
                 plain.resize(LABEL_SIZE.width(), 60);
                 show(QStringLiteral("-12"));
             }},
            {"a plain text",
             [&] {
                 cached.setText(QStringLiteral("plain"));
                 plain.setText(QStringLiteral("plain"));
             }},
        };
        for (const Step& step : steps) {
            step.change();
            QCoreApplication::processEvents();
            // Antialiased edges may round by one when laid over the background from a picture.
            const int worst = worstDifference(window, cached, plain);
            QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1: %2").arg(step.what).arg(worst)));
        }
    }

    // The point of the pictures: a text shown before is painted without QLabel parsing and laying out
    // its rich text again (which QLabel does in its document at the next paint after every change).
    void aTextShownBeforeIsNotLaidOutAgain() {
        CachedTextLabel label;
        label.resize(LABEL_SIZE);
        label.setText(ui::numeralWithDegree(QStringLiteral("1")));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        auto* document = label.findChild<QTextDocument*>();
        QVERIFY(document);
        int layouts = 0;
        connect(document, &QTextDocument::contentsChanged, this, [&layouts] { ++layouts; });
        const auto showAndCount = [&](const char* number) {
            const int before = layouts;
            label.setText(ui::numeralWithDegree(QString::fromLatin1(number)));
            label.repaint();
            return layouts > before;
        };
        QVERIFY(showAndCount("2"));  // new: laid out for its picture
        QVERIFY(showAndCount("3"));  // new
        QVERIFY(!showAndCount("2")); // from its picture
        QVERIFY(!showAndCount("3"));
        label.setFont(QFont(label.font().family(), 30));
        QVERIFY(showAndCount("2")); // the old pictures no longer hold
    }

    // An empty text paints nothing, as a QLabel's; the label's text is what was set, for any reader.
    void emptyTextAndReaders() {
        CachedTextLabel label;
        label.resize(LABEL_SIZE);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.setText(QString());
        QCOMPARE(static_cast<QLabel&>(label).text(), QString());
        label.setText(QStringLiteral("<b>5</b>"));
        QCOMPARE(static_cast<QLabel&>(label).text(), QStringLiteral("<b>5</b>"));
    }
};

QTEST_MAIN(tst_CachedTextLabel)
#include "tst_CachedTextLabel.moc"
