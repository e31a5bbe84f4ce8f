// The lithium battery page in other languages: its labels keep the form's geometry in English, and a
// translation longer than the English text shows whole, its label grown from the right edge its text is
// aligned to (moved in from the panel's left edge where that leaves too little room).
#include "ControllerFixture.h"
#include "ScreenLithiumBattery.h"
#include "TextFit.h"
#include "ui_ScreenLithiumBattery.h"

#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

/// Every text of the page half as long again: "RESET" reads "RESETRES".
class LongerLanguage : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!source || qstrcmp(context, "ScreenLithiumBattery") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        return text + text.left((text.size() + 1) / 2);
    }
    bool isEmpty() const override { return false; }
};

/// Each label's rectangle as the form lays it out.
std::map<QString, QRect> formGeometry() {
    QLabel page;
    Ui::ScreenLithiumBattery form;
    form.setupUi(&page);
    std::map<QString, QRect> geometry;
    for (const QLabel* label : page.findChildren<QLabel*>())
        geometry[label->objectName()] = label->geometry();
    return geometry;
}

} // namespace

class tst_ScreenLithiumBattery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_f.start();
        m_f.afterIntro();
    }

    void englishKeepsTheForm() {
        std::unique_ptr<ScreenLithiumBattery> page = shown();
        const std::map<QString, QRect> form = formGeometry();
        QCOMPARE(form.size(), size_t(17));
        for (const auto& [name, rect] : form)
            QCOMPARE(page->findChild<QLabel*>(name)->geometry(), rect);
    }

    void longerTextsShowWhole() {
        LongerLanguage language;
        QCoreApplication::installTranslator(&language);
        std::unique_ptr<ScreenLithiumBattery> page = shown();
        const std::map<QString, QRect> form = formGeometry();
        for (const auto& [name, rect] : form) {
            const QLabel* label = page->findChild<QLabel*>(name);
            if (label->wordWrap())
                continue; // a long wrapped text is a translation to shorten (the lines below)
            QVERIFY2(label->geometry().right() == rect.right() || label->x() == 0, qPrintable(name));
            QCOMPARE(label->y(), rect.y());
            QCOMPARE(label->height(), rect.height());
        }
        for (const TextOverflow& overflow : textfit::inspect(page.get())) {
            const QLabel* label = page->findChild<QLabel*>(overflow.widget.section(QLatin1Char('#'), -1));
            QVERIFY2(label && label->wordWrap(), qPrintable(overflow.widget + ": " + overflow.how()));
        }
    }

private:
    /// The page over the panel, translated as its showing does.
    std::unique_ptr<ScreenLithiumBattery> shown() {
        auto page = std::make_unique<ScreenLithiumBattery>(m_f.controller.get());
        page->setGeometry(0, 0, 800, 480);
        page->show();
        QCoreApplication::processEvents();
        return page;
    }

    ControllerFixture m_f;
};

QTEST_MAIN(tst_ScreenLithiumBattery)
#include "tst_ScreenLithiumBattery.moc"
