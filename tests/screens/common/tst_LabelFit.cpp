// Labels that grow from their text's anchor when a translation needs more room: the form's rectangle kept
// while the text fits, the anchored edge (or the centre) kept when it grows, and the parent's edges.
#include "LabelFit.h"

#include <QLabel>
#include <QTest>

namespace {

constexpr QSize PARENT{400, 200};
const QString WIDE =
    QStringLiteral("WWWWWWWWWWWWWWW"); // wider than a 200 px form at 20 px, not than the parent

struct Fixture {
    QWidget parent;
    QLabel* label = new QLabel(&parent);

    Fixture(Qt::Alignment alignment, bool wrap, const QString& text) {
        parent.resize(PARENT);
        QFont font = label->font();
        font.setPixelSize(20);
        label->setFont(font);
        label->setAlignment(alignment);
        label->setWordWrap(wrap);
        label->setText(text);
    }
    QRect fit(const QRect& form, Qt::Orientations directions) {
        label->setGeometry(form);
        ui::fitToText(label, form, directions);
        return label->geometry();
    }
};

} // namespace

class tst_LabelFit : public QObject {
    Q_OBJECT

private slots:
    // One line across: as wide as its text, from the edge or the centre its alignment anchors it at.
    void oneLineAcross_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("form");
        QTest::addColumn<QString>("kept"); ///< left, right, centre or all (the form's rectangle)
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        QTest::newRow("fits: the form") << right << "RESET" << QRect(100, 10, 200, 30) << "all";
        QTest::newRow("fits, off the parent's edge as the form puts it")
            << right << "RESET" << QRect(-10, 10, 200, 30) << "all";
        QTest::newRow("right-aligned grows to the left")
            << right << WIDE << QRect(180, 10, 200, 30) << "right";
        QTest::newRow("left-aligned grows to the right") << left << WIDE << QRect(20, 10, 200, 30) << "left";
        QTest::newRow("centred grows both ways") << centre << WIDE << QRect(100, 10, 200, 30) << "centre";
    }
    void oneLineAcross() {
        QFETCH(int, alignment);
        QFETCH(QString, text);
        QFETCH(QRect, form);
        QFETCH(QString, kept);
        Fixture f(Qt::Alignment(alignment), false, text);
        const QRect fitted = f.fit(form, Qt::Horizontal);
        if (kept == QLatin1String("all")) {
            QCOMPARE(fitted, form);
            return;
        }
        QVERIFY(fitted.width() >= f.label->sizeHint().width());
        QVERIFY(fitted.width() <= f.label->sizeHint().width() + 1); // centred: grown evenly
        QCOMPARE(fitted.y(), form.y());
        QCOMPARE(fitted.height(), form.height());
        if (kept == QLatin1String("right"))
            QCOMPARE(fitted.right(), form.right());
        else if (kept == QLatin1String("left"))
            QCOMPARE(fitted.left(), form.left());
        else
            QCOMPARE(fitted.left() + fitted.right(), form.left() + form.right());
    }

    // Where the anchored edge leaves no room, the label moves back inside its parent: the whole text shows.
    void movedInsideItsParent() {
        Fixture f(Qt::AlignRight | Qt::AlignVCenter, false, WIDE);
        const QRect fitted = f.fit(QRect(10, 10, 100, 30), Qt::Horizontal);
        QCOMPARE(fitted, QRect(0, 10, f.label->sizeHint().width(), 30));
    }

    // A wrapped label widens from its anchor just enough to hold its text in the form's height; where even
    // the parent's edge is not enough it keeps the form, and only a label asked to grows downwards.
    void wrappedAcross() {
        Fixture f(Qt::AlignRight | Qt::AlignVCenter, true, QStringLiteral("WWWW WWWW WWWW"));
        const QRect form(300, 10, 100, 30); // a line and a bit at 100 px; one line at its full width
        const QRect fitted = f.fit(form, Qt::Horizontal);
        QCOMPARE(fitted.right(), form.right());
        QCOMPARE(fitted.height(), form.height());
        QVERIFY(fitted.width() > form.width());
        QVERIFY(f.label->heightForWidth(fitted.width()) <= form.height());
        QVERIFY(f.label->heightForWidth(fitted.width() - 1) > form.height()); // no wider than needed

        Fixture tooLong(Qt::AlignRight | Qt::AlignVCenter, true,
                        QString(WIDE + QLatin1Char(' ')).repeated(4));
        QCOMPARE(tooLong.fit(form, Qt::Horizontal), form);
    }

    // Down: as tall as the lines need, evenly both ways for centred text so that it does not move, towards
    // the bottom for text at the top.
    void down_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("centred");
        QTest::newRow("centred") << int(Qt::AlignLeft | Qt::AlignVCenter) << true;
        QTest::newRow("at the top") << int(Qt::AlignLeft | Qt::AlignTop) << false;
    }
    void down() {
        QFETCH(int, alignment);
        QFETCH(bool, centred);
        Fixture f(Qt::Alignment(alignment), false, QStringLiteral("one\ntwo\nthree\nfour"));
        const QRect form(20, 60, 300, 60);
        const QRect fitted = f.fit(form, Qt::Vertical);
        QCOMPARE(fitted.x(), form.x());
        QCOMPARE(fitted.width(), form.width());
        QVERIFY(fitted.height() >= f.label->sizeHint().height());
        QVERIFY(fitted.height() <= f.label->sizeHint().height() + 1);
        if (centred)
            QCOMPARE(fitted.top() + fitted.bottom(), form.top() + form.bottom());
        else
            QCOMPARE(fitted.top(), form.top());
        QCOMPARE(f.fit(form, Qt::Horizontal), form); // not asked to grow down
    }
};

QTEST_MAIN(tst_LabelFit)
#include "tst_LabelFit.moc"
