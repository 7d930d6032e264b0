/*
 * Checks, for every language in LanguageTable, that no visible single-line label or button is
 * narrower than its text, in four HudView pages shown inside a RoundedDialog and in the AboutView
 * help menu. fits_data makes one row per language number. fits loads that language, builds each
 * page over a fixed 1000 by 700 window, and gathers every fault that cutTexts finds, so one
 * failure lists all cut texts at once. initTestCase runs first, so the language setting is written
 * before AppManager::instance() is first reached.
 */
#include "AboutView.h"
#include "AppManager.h"
#include "HudView.h"
#include "LanguageTable.h"
#include "RoundedDialog.h"
#include "SettingsValue.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace {

QString windowText(const char *source)
{
    // The lookup uses the ZemkoView context, so the result depends on whichever translation
    // loadLanguage has installed.
    return QCoreApplication::translate("ZemkoView", source);
}

// Labels and buttons whose text is wider than they are.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    // Hidden or empty labels show nothing that could be cut. Word-wrapped labels may use several
    // lines, and rich text would be measured with its markup, so both are skipped.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()
            || Qt::mightBeRichText(label->text()))
            continue;
        // This is the single-line width of the text in the label's own font, compared with the
        // space left inside its margins.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width())
            cut.append(QStringLiteral("%1 \"%2\" %3 > %4")
                           .arg(label->objectName(), label->text())
                           .arg(needed)
                           .arg(label->contentsRect().width()));
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        // The size hint covers the button's text and frame, so a hint wider than the actual width
        // means the text is clipped. Each fault reads like: name "text" 140 > 120.
        const int needed = button->sizeHint().width();
        if (needed > button->width())
            cut.append(QStringLiteral("%1 \"%2\" %3 > %4")
                           .arg(button->objectName(), button->text())
                           .arg(needed)
                           .arg(button->width()));
    }
    return cut;
}

} // namespace

// In every language, the texts of the small dialog's pages, a prompt and the
// help menu fit the widgets that show them.
class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fits_data();
    void fits();
};

void TestTextFit::initTestCase()
{
    // The setting is stored before AppManager::instance() is first created here, so anything the
    // manager reads when it is created already sees it.
    settingsValue(QStringLiteral("ZemkoLanguage"), 3, true);
    AppManager::instance();
}

void TestTextFit::fits_data()
{
    QTest::addColumn<int>("number");
    // Language numbers start at 1 and run up to count inclusive, and each row is named by its
    // comboKey.
    for (int number = 1; number <= LanguageTable::count; ++number)
        QTest::addRow("%s", LanguageTable::entry(number).comboKey) << number;
}

void TestTextFit::fits()
{
    QFETCH(int, number);
    AppManager::instance()->loadLanguage(number);
    // Events that the language load posted are delivered before any widget is built, so new
    // widgets get the new texts.
    QCoreApplication::sendPostedEvents();

    QWidget window;
    window.resize(1000, 700);
    // AboutView is given this 60 by 30 button at x 900, near the right edge of the 1000-wide
    // window.
    auto *anchor = new QPushButton(QStringLiteral("?"), &window);
    anchor->setGeometry(900, 10, 60, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList cut;
    // Shows hud inside veil and lets pending events run so the layouts reach their final sizes. It
    // then records each fault with the page name in front, and closes and deletes veil before the
    // next page is built.
    auto checkPage = [&](const QString &name, HudView *hud, RoundedDialog *veil) {
        veil->setContentWidget(hud);
        veil->show();
        QCoreApplication::processEvents();
        for (const QString &fault : cutTexts(hud))
            cut.append(name + QStringLiteral(": ") + fault);
        veil->close();
        delete veil;
    };
    // Pages 2 and 4 appear as settings and sort in the fault list.
    for (int page : {2, 4}) {
        auto *veil = new RoundedDialog(&window);
        checkPage(page == 2 ? QStringLiteral("settings") : QStringLiteral("sort"),
                  new HudView(QString(), QString(), page, QString(), veil), veil);
    }
    {
        auto *veil = new RoundedDialog(&window);
        const QString title = windowText("ZEMKO_Apbout_Player") + QStringLiteral("  V")
            + AppManager::instance()->version();
        const QString text
            = QStringLiteral("%1<br><br>%2<br>%3<br>%4")
                  .arg(windowText("aboutTextContent1"), windowText("aboutTextContent2"),
                       windowText("aboutTextContent3"), windowText("aboutTextContent4"));
        checkPage(QStringLiteral("about"), new HudView(title, text, 3, QString(), veil), veil);
    }
    {
        auto *veil = new RoundedDialog(&window);
        auto *prompt
            = new HudView(windowText("delete_All_Files"), windowText("sure_Delete_All_Files"), 0,
                          QStringLiteral("deldetAllFilesAction"), veil);
        prompt->setConfirmText(windowText("delete"));
        checkPage(QStringLiteral("prompt"), prompt, veil);
    }
    auto *help = new AboutView(nullptr, anchor);
    help->show();
    QCoreApplication::processEvents();
    for (const QString &fault : cutTexts(help))
        cut.append(QStringLiteral("help menu: ") + fault);
    help->close();

    // All faults from every page, joined by "; ", form the single failure message.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

ZEMKO_TEST_WIDGETS_MAIN(TestTextFit)
#include "tst_textfit.moc"
