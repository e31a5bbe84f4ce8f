// The text-fit check's measure on widgets with known texts and sizes: what fits is not listed; text
// beyond a label's bounds or contents rectangle, a button's face, a combo box's field or a painted cell
// is listed with the side where it is cut; a list's rows elided by their delegate are listed unless the
// list elides on purpose; rows out of sight are measured too; text that scrolls, and hidden widgets, are
// not listed. Texts that run into each other where both can be seen (glyphs that overlap, also within one
// widget, or texts of two widgets less than a blank apart on one line) are listed; texts a blank apart or
// on two lines are not. A text that runs under the opaque painting of a widget of its own form (a sibling,
// a sibling's child, the alarm pop-up's help text over its name) is listed; one beneath an overlay of its
// own (over a screen, or over the pop-up) is not. A label's wrap that splits a word (Japanese and Chinese
// between two letters, not after a full stop) or breaks one of the text's own lines is listed; one at a
// blank in a text without lines of its own is not. Then the catalogue that tells a drawn text's context
// and source.
#include "TextCatalog.h"
#include "TextFit.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QString LONG = QStringLiteral("Battery Monitoring Configuration");
const QString SERIAL = QStringLiteral("192-1234");
const QString HOURS = QStringLiteral("HEURES MARCHE :");

/// Paints its text into a fixed cell, as the alarm history's rows do.
class PaintedCell : public QWidget {
public:
    PaintedCell(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(QRect(10, 0, 60, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }

private:
    QString m_text;
};

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry,
              Qt::Alignment alignment = Qt::AlignLeft) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(alignment | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("QLabel { font-family: 'DejaVu Sans'; font-size: 20px; }"));
    return l;
}

/// LONG's width in the buttons' font.
int textWidth() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return QFontMetrics(font).horizontalAdvance(LONG);
}

QPushButton* button(QWidget* parent, const QRect& geometry) {
    auto* b = new QPushButton(LONG, parent);
    b->setGeometry(geometry);
    b->setStyleSheet(QStringLiteral("QPushButton { font-family: 'DejaVu Sans'; font-size: 20px; }"));
    return b;
}

/// Paints its texts where it is told, as a painted cell or gauge does.
class PaintedTexts : public QWidget {
public:
    struct Text {
        QString text;
        QPoint baseline;
    };
    PaintedTexts(const QList<Text>& texts, QWidget* parent) : QWidget(parent), m_texts(texts) {
        resize(400, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(40);
        painter.setFont(font);
        for (const Text& t : m_texts)
            painter.drawText(t.baseline, t.text);
    }

private:
    QList<Text> m_texts;
};

/// A label at `x`, 100 px down, whose text's glyphs begin `overlap` px before `left`'s text ends.
QLabel* labelAfter(QWidget* parent, const QLabel* left, const QString& text, int overlap) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    const int leftInkEnd = left->x() + metrics.boundingRect(left->text()).right();
    const int x = leftInkEnd - overlap - metrics.boundingRect(text).left();
    return label(parent, text, {x, left->y(), 300, left->height()});
}

const QString OPAQUE_STYLE =
    QStringLiteral("QLabel { font-family: 'DejaVu Sans'; font-size: 20px; background-color: #3c3c47; }");

/// A label that paints an opaque background, as a dialog's panels and a key do.
QLabel* opaqueLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    QLabel* l = label(parent, text, geometry);
    l->setStyleSheet(OPAQUE_STYLE);
    return l;
}

/// LONG word-wrapped from the top of a label at `at` with room for three lines: "Battery Monitoring",
/// then "Configuration" from `at`.y() + 24.
QLabel* wrapped(QWidget* parent, const QPoint& at) {
    QLabel* l = label(parent, LONG, {at, QSize(250, 90)});
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

/// A screen filling the panel with a title at `title`: the panel then stacks forms (a screen, the overlays
/// over it), as the main window does.
void screen(QWidget* panel, const QRect& title) {
    auto* s = new QWidget(panel);
    s->setGeometry(panel->rect());
    label(s, HOURS, title);
}

/// An overlay of its own on the panel: a pane at `pane` holding an opaque key at `key` (in the pane), as
/// the keyboard's pane holds the keyboard and the battery indicator its button.
void overlay(QWidget* panel, const QRect& pane, const QRect& key) {
    auto* w = new QWidget(panel);
    w->setGeometry(pane);
    opaqueLabel(w, QStringLiteral("7"), key);
}

const QRect WHOLE_PANEL(0, 0, 800, 480);
const QRect INDICATOR(0, 0, 172, 62);

/// The alarm pop-up's parts laid loose on the panel: its background picture at `rect`, a title on it.
void popup(QWidget* panel, const QRect& rect) {
    opaqueLabel(panel, QString(), rect);
    label(panel, SERIAL, {rect.x() + 30, rect.y() + 10, 300, 30});
}

const QString HELP = QStringLiteral("Call your dealer.");

struct Case {
    const char* name;
    std::function<void(QWidget*)> build; ///< builds the widgets on an 800 x 480 panel
    /// What is listed, each part of what how() says of a text (" [list]" after it where a combo box's
    /// list shows it, " [field]" elsewhere), several joined by "|"; empty: nothing listed.
    QString expected;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        {"label that fits",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 400, 30});
         },
         ""},
        {"label too narrow",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 200, 30});
         },
         "at the right"},
        {"right-aligned label too narrow",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 200, 30}, Qt::AlignRight);
         },
         "at the left"},
        {"centred label too narrow",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 200, 30}, Qt::AlignHCenter);
         },
         "at the left"},
        {"label too low",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 400, 12});
         },
         "at the top"},
        {"word-wrapped label that fits in two lines",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 250, 60})->setWordWrap(true);
         },
         ""},
        {"word-wrapped label with a line too many",
         [](QWidget* p) {
             QLabel* l = label(p, LONG, {10, 10, 250, 30}, Qt::AlignLeft);
             l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
             l->setWordWrap(true);
         },
         "at the bottom"},
        {"word too long for a wrapped label",
         [](QWidget* p) {
             label(p, QStringLiteral("Unterhaltungserinnerung"), {10, 10, 150, 60})->setWordWrap(true);
         },
         "at the right"},
        {"rich text too wide",
         [](QWidget* p) {
             label(
                 p,
                 QStringLiteral("<html><body><p><span style=\" font-size:36px;\">%1</span></p></body></html>")
                     .arg(LONG),
                 {10, 10, 400, 50});
         },
         "at the right"},
        {"rich text wrapped into its height",
         [](QWidget* p) {
             label(p, QStringLiteral("<p>%1</p>").arg(LONG), {10, 10, 250, 60})->setWordWrap(true);
         },
         ""},
        {"text within the label but not its padding",
         [](QWidget* p) {
             QLabel* l = label(p, LONG, {10, 10, 360, 30});
             l->setStyleSheet(QStringLiteral(
                 "QLabel { font-family: 'DejaVu Sans'; font-size: 20px; padding-right: 60px; }"));
         },
         "at the right"},
        {"Japanese too narrow",
         [](QWidget* p) {
             label(p, QString::fromUtf8("バッテリー監視設定の確認"), {10, 10, 120, 30});
         },
         "at the right"},
        {"button that fits",
         [](QWidget* p) {
             button(p, {10, 10, 400, 60});
         },
         ""},
        {"button too narrow",
         [](QWidget* p) {
             button(p, {10, 10, 150, 60});
         },
         "cut"},
        {"button wide enough for its text alone",
         [](QWidget* p) {
             button(p, {10, 10, textWidth() + 24, 60});
         },
         ""},
        {"button too narrow for its icon beside the text",
         [](QWidget* p) {
             QPushButton* b = button(p, {10, 10, textWidth() + 24, 60});
             QPixmap icon(36, 36);
             icon.fill(Qt::blue);
             b->setIcon(icon);
             b->setIconSize({36, 36});
         },
         "cut"},
        {"combo box entry too wide for the field",
         [](QWidget* p) {
             auto* combo = new QComboBox(p);
             combo->setGeometry(10, 10, 200, 40);
             combo->addItems({QStringLiteral("English"), LONG});
         },
         "at the right [field]|elided [list]"},
        {"painted cell too narrow", [](QWidget* p) { new PaintedCell(LONG, p); }, "at the right"},
        {"list row elided by its delegate",
         [](QWidget* p) {
             auto* list = new QListWidget(p);
             list->setGeometry(10, 10, 150, 200);
             list->addItems({QStringLiteral("Short"), LONG});
         },
         "elided"},
        {"list that elides on purpose",
         [](QWidget* p) {
             auto* list = new QListWidget(p);
             list->setGeometry(10, 10, 150, 200);
             list->addItems({QStringLiteral("Short"), LONG});
             list->setProperty("elidesOnPurpose", true);
         },
         ""},
        {"row out of sight",
         [](QWidget* p) {
             auto* list = new QListWidget(p);
             list->setGeometry(10, 10, 150, 60);
             for (int i = 0; i < 20; ++i)
                 list->addItem(QStringLiteral("Row %1").arg(i));
             list->addItem(LONG);
         },
         "elided"},
        {"long text that scrolls",
         [](QWidget* p) {
             auto* text = new QTextEdit(p);
             text->setGeometry(10, 10, 300, 60);
             text->setPlainText(LONG + '\n' + LONG + '\n' + LONG + '\n' + LONG);
         },
         ""},
        {"hidden label",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 100, 30})->hide();
         },
         ""},
        {"label under a fade",
         [](QWidget* p) {
             QLabel* l = label(p, LONG, {10, 10, 200, 30});
             l->setGraphicsEffect(new QGraphicsOpacityEffect(l));
         },
         "at the right"},
    };
    return table;
}

struct OverlapCase {
    const char* name;
    std::function<void(QWidget*)> build; ///< builds the widgets on an 800 x 480 panel
    QStringList expected; ///< "text > the text it runs into", "text under the text of what hides it"
};

const std::vector<OverlapCase>& overlapCases() {
    static const std::vector<OverlapCase> table{
        {"a value and the next column's title apart",
         [](QWidget* p) {
             labelAfter(p, label(p, SERIAL, {10, 100, 121, 30}), HOURS, -10);
         },
         {}},
        {"a value runs into the next column's title",
         [](QWidget* p) {
             labelAfter(p, label(p, SERIAL, {10, 100, 121, 30}), HOURS, 4);
         },
         {SERIAL + " > " + HOURS}},
        {"a value less than a blank before the next column's title",
         [](QWidget* p) {
             labelAfter(p, label(p, SERIAL, {10, 100, 121, 30}), HOURS, -3);
         },
         {SERIAL + " > " + HOURS}},
        {"labels of two rows close above each other",
         [](QWidget* p) {
             label(p, HOURS, {10, 100, 300, 24});
             label(p, SERIAL, {10, 122, 300, 24});
         },
         {}},
        {"the title's label over the value, its text beside it",
         [](QWidget* p) {
             QLabel* value = label(p, SERIAL, {10, 100, 121, 30});
             label(p, HOURS, {60, 100, 300, 30}, Qt::AlignRight);
             value->raise();
         },
         {}},
        {"a title beneath an opaque label of its own form",
         [](QWidget* p) {
             label(p, HOURS, {10, 100, 300, 30});
             opaqueLabel(p, SERIAL, {0, 95, 340, 40});
         },
         {HOURS + " under " + SERIAL}},
        {"a wrapped line running under a sibling label's opaque background",
         [](QWidget* p) {
             wrapped(p, {10, 10});
             opaqueLabel(p, HELP, {10, 40, 400, 60});
         },
         {"Configuration under " + HELP}},
        {"a title under the opaque child of a sibling",
         [](QWidget* p) {
             label(p, HOURS, {10, 100, 300, 30});
             auto* frame = new QFrame(p);
             frame->setGeometry(100, 80, 300, 100);
             opaqueLabel(frame, SERIAL, {0, 25, 200, 40});
         },
         {HOURS + " under " + SERIAL}},
        {"the alarm pop-up's wrapped name running under its help text",
         [](QWidget* p) {
             screen(p, {80, 200, 300, 30}); // beneath the pop-up, which lies over the screen
             popup(p, {70, 40, 660, 370});
             wrapped(p, {100, 80});
             auto* help = new QTextEdit(p);
             help->setGeometry(110, 110, 615, 175);
             help->setStyleSheet(QStringLiteral(
                 "QTextEdit { background-color: black; font-family: 'DejaVu Sans'; font-size: 20px; }"));
             help->setPlainText(HELP);
         },
         {"Configuration under " + HELP}},
        {"a screen's title beneath an overlay",
         [](QWidget* p) {
             screen(p, {10, 100, 300, 30});
             overlay(p, WHOLE_PANEL, {0, 95, 340, 40});
         },
         {}},
        {"an overlay beneath a screen whose widgets are hidden",
         [](QWidget* p) {
             overlay(p, INDICATOR, {10, 0, 152, 62});
             auto* emptied = new QWidget(p);
             emptied->setGeometry(p->rect());
             emptied->setAttribute(Qt::WA_StyledBackground);
             emptied->setStyleSheet(QStringLiteral("background-color: black;"));
         },
         {}},
        {"a screen's title beneath the alarm pop-up",
         [](QWidget* p) {
             screen(p, {80, 100, 300, 30});
             popup(p, {70, 40, 660, 370});
         },
         {}},
        {"the alarm pop-up's title beneath an overlay over the pop-up",
         [](QWidget* p) {
             screen(p, {10, 400, 300, 30});
             popup(p, {70, 40, 660, 370});
             overlay(p, INDICATOR, {10, 0, 152, 62}); // as the battery indicator over the pop-up's corner
         },
         {}},
        {"a title beneath a label that is transparent",
         [](QWidget* p) {
             label(p, HOURS, {10, 100, 300, 30});
             label(p, SERIAL, {40, 95, 200, 40})
                 ->setStyleSheet(QStringLiteral(
                     "QLabel { font-family: 'DejaVu Sans'; font-size: 20px; background-color: #803c3c47; }"));
         },
         {HOURS + " > " + SERIAL}},
        {"a hidden label over a title",
         [](QWidget* p) {
             label(p, HOURS, {10, 100, 300, 30});
             label(p, SERIAL, {40, 100, 200, 30})->hide();
         },
         {}},
        {"lines of a wrapped label and runs of rich text",
         [](QWidget* p) {
             label(p, LONG, {10, 10, 250, 60})->setWordWrap(true);
             label(p, QStringLiteral("<b>Code:</b>12<i>ab</i><span style=\"font-size:30px\">T</span>"),
                   {10, 100, 300, 40});
         },
         {}},
        {"texts painted over each other",
         [](QWidget* p) {
             new PaintedTexts({{QStringLiteral("12.5"), {10, 50}}, {QStringLiteral("kW"), {60, 50}}}, p);
         },
         {"12.5 > kW"}},
        {"painted texts whose bounds meet and glyphs do not",
         [](QWidget* p) {
             QFont font(QStringLiteral("DejaVu Sans"));
             font.setPixelSize(40);
             const QRect o = QFontMetrics(font).tightBoundingRect(QStringLiteral("o"));
             const QPoint second(10 + o.width() - 2, 80 + o.height() - 2); // the boxes share a corner
             new PaintedTexts({{QStringLiteral("o"), {10, 80}}, {QStringLiteral("o"), second}}, p);
         },
         {}},
    };
    return table;
}

/// A word-wrapped label at the top left, as wide as `widest` (and 2 px more): a line of `text` that is
/// longer wraps where `widest` ends.
QLabel* wrappedAt(QWidget* parent, const QString& text, const QString& widest) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    QLabel* l = label(parent, text, {10, 10, QFontMetrics(font).horizontalAdvance(widest) + 2, 200});
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

struct WrapCase {
    const char* name;
    QString text;
    QString widest;       ///< what the label's width holds
    QStringList expected; ///< what how() says of each break listed
};

const std::vector<WrapCase>& wrapCases() {
    static const std::vector<WrapCase> table{
        {"a wrap at a blank", LONG, QStringLiteral("Battery Monitoring"), {}},
        {"Japanese wrapped inside a word",
         QString::fromUtf8("形式で入力してください。"),
         QString::fromUtf8("形式で入力してくだ"),
         {QString::fromUtf8("splits a word: \"形式で入力してくだ|さい。\"")}},
        {"Japanese wrapped after a full stop",
         QString::fromUtf8("何も変更されていません。書き込めません。"),
         QString::fromUtf8("何も変更されていません。"),
         {}},
        {"Chinese wrapped inside a word",
         QString::fromUtf8("无法写入网络设置。未做任何更改。"),
         QString::fromUtf8("无法写入网络设置。未做任何更"),
         {QString::fromUtf8("splits a word: \"无法写入网络设置。未做任何更|改。\"")}},
        {"lines of its own that fit",
         QStringLiteral("Saisissez un masque de sous-réseau\nvalide au format"),
         QStringLiteral("Saisissez un masque de sous-réseau"),
         {}},
        {"a line of its own broken before its last word",
         QStringLiteral("Saisissez un masque de sous-réseau valide\nau format"),
         QStringLiteral("Saisissez un masque de sous-réseau"),
         {QStringLiteral("breaks a line of its own before \"valide\"")}},
        {"Japanese lines of its own",
         QString::fromUtf8("固定アドレスを\n保存できませんでした。"),
         QString::fromUtf8("保存できませんでした。"),
         {}},
        {"rich text broken by the text and by the wrap",
         QStringLiteral("<p>Battery<br>Monitoring Configuration</p>"),
         QStringLiteral("Configuration"),
         {QStringLiteral("breaks a line of its own before \"Configuration\"")}},
    };
    return table;
}

/// An 800 x 480 panel with what `build` puts on it, shown.
std::unique_ptr<QWidget> panelWith(const std::function<void(QWidget*)>& build) {
    auto panel = std::make_unique<QWidget>();
    panel->resize(800, 480);
    build(panel.get());
    panel->show();
    return panel;
}

} // namespace

class tst_TextFit : public QObject {
    Q_OBJECT

private slots:
    void measure_data() {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << int(i);
    }

    void measure() {
        QFETCH(int, row);
        const Case& c = cases()[size_t(row)];
        const std::unique_ptr<QWidget> panel = panelWith(c.build);
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        const QList<TextOverflow> found = textfit::inspect(panel.get());
        QStringList lines; // "cut 106 px at the right [field]"
        for (const TextOverflow& overflow : found)
            lines << overflow.how() + (overflow.widget.endsWith(" list") ? " [list]" : " [field]");
        const QStringList expected = c.expected.split('|', Qt::SkipEmptyParts);
        auto matches = [](const QStringList& texts, const QString& part) {
            return std::any_of(texts.begin(), texts.end(),
                               [&part](const QString& t) { return t.contains(part); });
        };
        for (const QString& line : lines)
            QVERIFY2(std::any_of(expected.begin(), expected.end(),
                                 [&](const QString& e) { return line.contains(e); }),
                     qPrintable("listed: " + lines.join(", ")));
        for (const QString& e : expected)
            QVERIFY2(matches(lines, e), qPrintable(e + " not listed; listed: " + lines.join(", ")));
    }

    void overlap_data() {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < overlapCases().size(); ++i)
            QTest::newRow(overlapCases()[i].name) << int(i);
    }

    void overlap() {
        QFETCH(int, row);
        const OverlapCase& c = overlapCases()[size_t(row)];
        const std::unique_ptr<QWidget> panel = panelWith(c.build);
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        const textfit::Findings findings = textfit::check(panel.get());
        QStringList found;
        for (const TextOverlap& overlap : findings.overlaps)
            found << overlap.text + (overlap.under ? " under " : " > ") + overlap.otherText;
        QCOMPARE(found, c.expected);
        QVERIFY(findings.overflows.isEmpty());
    }

    void wrap_data() {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < wrapCases().size(); ++i)
            QTest::newRow(wrapCases()[i].name) << int(i);
    }

    void wrap() {
        QFETCH(int, row);
        const WrapCase& c = wrapCases()[size_t(row)];
        const std::unique_ptr<QWidget> panel =
            panelWith([&c](QWidget* p) { wrappedAt(p, c.text, c.widest)->setObjectName("text"); });
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        const textfit::Findings findings = textfit::check(panel.get());
        QStringList found;
        for (const TextWrap& wrap : findings.wraps) {
            found << wrap.how();
            QCOMPARE(wrap.widget, QStringLiteral("QWidget/QLabel#text"));
            QCOMPARE(wrap.shown, QStringList{c.text});
        }
        QCOMPARE(found, c.expected);
        QVERIFY(findings.overflows.isEmpty());
    }

    void overlapSaysWhere() {
        QWidget panel;
        panel.resize(800, 480);
        panel.setObjectName("Screen");
        QLabel* value = label(&panel, SERIAL, {10, 100, 121, 30});
        value->setObjectName("value");
        labelAfter(&panel, value, HOURS, 4)->setObjectName("title");
        panel.show();
        const QList<TextOverlap> found = textfit::check(&panel).overlaps;
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].widget, QStringLiteral("QWidget#Screen/QLabel#value"));
        QCOMPARE(found[0].shown, QStringList{SERIAL});
        QCOMPARE(found[0].otherWidget, QStringLiteral("QWidget#Screen/QLabel#title"));
        QCOMPARE(found[0].otherShown, QStringList{HOURS});
        QVERIFY2(found[0].common.width() >= 3 && found[0].common.width() <= 5,
                 qPrintable(QString::number(found[0].common.width())));
        QVERIFY(found[0].common.top() >= 100 && found[0].common.bottom() < 130);
        QCOMPARE(found[0].how(), QStringLiteral("runs into QWidget#Screen/QLabel#title \"HEURES MARCHE :\""));
    }

    void underSaysWhich() {
        QWidget panel;
        panel.resize(800, 480);
        panel.setObjectName("Screen");
        wrapped(&panel, {10, 10})->setObjectName("name");
        opaqueLabel(&panel, HELP, {10, 40, 400, 60})->setObjectName("help");
        panel.show();
        const QList<TextOverlap> found = textfit::check(&panel).overlaps;
        QCOMPARE(found.size(), 1);
        QVERIFY(found[0].under);
        QCOMPARE(found[0].widget, QStringLiteral("QWidget#Screen/QLabel#name"));
        QCOMPARE(found[0].shown, QStringList{LONG});
        QCOMPARE(found[0].otherWidget, QStringLiteral("QWidget#Screen/QLabel#help"));
        QCOMPARE(found[0].otherShown, QStringList{HELP});
        const QRect hidden = found[0].common; // the second line, from the help's top down
        QVERIFY2(hidden.top() >= 39 && hidden.bottom() < 60,
                 qPrintable(QStringLiteral("%1..%2").arg(hidden.top()).arg(hidden.bottom())));
        QCOMPARE(found[0].how(),
                 QStringLiteral("runs under QWidget#Screen/QLabel#help \"Call your dealer.\""));
    }

    void listsWhereAndWhat() {
        QWidget panel;
        panel.resize(800, 480);
        panel.setObjectName("Screen");
        QLabel* l = label(&panel, LONG, {10, 10, 200, 30});
        l->setObjectName("m_title");
        panel.show();
        const QList<TextOverflow> found = textfit::inspect(&panel);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].widget, QStringLiteral("QWidget#Screen/QLabel#m_title"));
        QCOMPARE(found[0].text, LONG);
        QCOMPARE(found[0].shown, QStringList{LONG});
        QCOMPARE(found[0].visible, QRect(0, 0, 200, 30));
        QVERIFY(found[0].ink.right() > 300);
        QVERIFY(!found[0].elided);
    }

    void entriesKeepTheCurrentOne() {
        QWidget panel;
        auto* combo = new QComboBox(&panel);
        combo->addItems({"a", "b", "c"});
        combo->setCurrentIndex(1);
        int signalled = 0;
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), [&signalled] { ++signalled; });
        panel.show();
        textfit::inspect(&panel);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(signalled, 0);
    }

    void catalogue_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a label's whole text")
            << "fr"
            << "Configuration de la surveillance" << QStringList{"Configuration de la surveillance"}
            << QStringList{"Battery/Battery Monitoring Configuration"};
        QTest::newRow("one line of it") << "fr"
                                        << "surveillance" << QStringList{"Configuration de la surveillance"}
                                        << QStringList{"Battery/Battery Monitoring Configuration"};
        QTest::newRow("rich text")
            << "fr"
            << "surveillance"
            << QStringList{"<html><body><p><span style=\" font-size:28px;\">Configuration de "
                           "la surveillance</span></p></body></html>"}
            << QStringList{"Battery/Battery Monitoring Configuration"};
        QTest::newRow("placeholder filled")
            << "fr"
            << "SOC de la batterie de 0x23" << QStringList{"SOC de la batterie de 0x23"}
            << QStringList{"Battery/Battery SOC from 0x%1"};
        QTest::newRow("painted in upper case")
            << "fr"
            << "CODE : " << QStringList{} << QStringList{"Alarms/Code: ", "Popup/CODE: "};
        QTest::newRow("the shorter text within the longer left out")
            << "fr"
            << "Alarme" << QStringList{"Réinitialiser l'alarme"} << QStringList{"Popup/RESET ALARM"};
        QTest::newRow("untranslated shows the source")
            << "fr"
            << "Cut-off" << QStringList{"Cut-off Threshold"} << QStringList{"Battery/Cut-off Threshold"};
        QTest::newRow("English") << "en"
                                 << "Monitoring" << QStringList{"Battery Monitoring Configuration"}
                                 << QStringList{"Battery/Battery Monitoring Configuration"};
        QTest::newRow("not a text of the code") << "fr"
                                                << "12345" << QStringList{"12345"} << QStringList{};
    }

    void catalogue() {
        QFETCH(QString, code);
        QFETCH(QString, fragment);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        QFile file(folder.filePath("QuellmarkGyroApp_fr.ts"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context><name>Battery</name>
<message><source>Battery Monitoring Configuration</source><translation>Configuration de la surveillance</translation></message>
<message><source>Battery SOC from 0x%1</source><translation>SOC de la batterie de 0x%1</translation></message>
<message><source>Cut-off Threshold</source><translation type="unfinished"></translation></message>
</context>
<context><name>Alarms</name>
<message><source>Code: </source><translation>Code : </translation></message>
</context>
<context><name>Popup</name>
<message><source>CODE: </source><translation>CODE : </translation></message>
<message><source>Alarm</source><translation>Alarme</translation></message>
<message><source>RESET ALARM</source><translation>Réinitialiser l'alarme</translation></message>
</context>
</TS>
)");
        file.close();
        QString error;
        const std::optional<TextCatalog> catalog = TextCatalog::load(folder.path(), code, &error);
        QVERIFY2(catalog, qPrintable(error));
        QStringList found;
        for (const TextCatalog::Entry& entry : catalog->sourcesOf(fragment, shown))
            found << entry.context + '/' + entry.source;
        found.sort();
        QCOMPARE(found, expected);
    }
};

QTEST_MAIN(tst_TextFit)
#include "tst_TextFit.moc"
