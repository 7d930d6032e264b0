/*
 * Tests the about panel through QuietAboutView, which records each page it is asked to open in a
 * caller-supplied list instead of starting a browser. layout checks that five buttons named
 * pslButton0 to pslButton4 are stacked 36 px apart. hoverHighlights sends a mouse move to one row,
 * then checks the row's white caption and the red pixels in a grab of the view. clicks checks that
 * each click emits postTopButton with the row, emits hudClosed, opens at most one page, and leaves
 * the view to delete itself.
 */
#include "AboutView.h"
#include "AppManager.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

// Records the pages instead of starting a browser.
class QuietAboutView : public AboutView
{
public:
    using AboutView::AboutView;
    // Caller-owned list that openPage appends every requested page to; it must point at a live
    // list before anything opens a page.
    QList<QUrl> *opened = nullptr;
    // Returned by openPage; false makes the view treat the page as unopened, which clicks expects
    // to produce pageNotOpened.
    bool handlerFound = true;

protected:
    bool openPage(const QUrl &url) override
    {
        opened->append(url);
        return handlerFound;
    }
};

// Finds a row's button by object name, pslButton0 to pslButton4 here; null when no child has that
// name.
QPushButton *button(QWidget *view, int index)
{
    return view->findChild<QPushButton *>(QStringLiteral("pslButton%1").arg(index));
}

} // namespace

class TestAboutView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layout();
    void hoverHighlights_data();
    void hoverHighlights();
    void clicks_data();
    void clicks();
};

void TestAboutView::initTestCase()
{
    // Loaded before any view is built; the captions compared in layout depend on it.
    AppManager::instance()->loadLanguage(3);
}

void TestAboutView::layout()
{
    QWidget window;
    auto *anchor = new QPushButton(QStringLiteral("?"), &window);
    anchor->setGeometry(900, 0, 40, 40);
    QuietAboutView view(nullptr, anchor);
    // Five rows with tops at 10 + i * 36 put the last at 154; its 35 px height ends at 189, and 10
    // more gives 199.
    QCOMPARE(view.height(), 199);
    QCOMPARE(button(&view, 4)->text(), QStringLiteral("About Player"));
    // Shown as "Help & Support", not with an underlined mnemonic.
    QCOMPARE(button(&view, 2)->text(), QStringLiteral("Help && Support"));
    QVERIFY(view.width() >= 250);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(button(&view, i));
        // 35 px buttons at a 36 px pitch leave a 1 px gap, so row 2 spans 82 to 117 as the hover
        // data names.
        QCOMPARE(button(&view, i)->geometry().top(), 10 + i * 36);
        QCOMPARE(button(&view, i)->height(), 35);
    }
}

void TestAboutView::hoverHighlights_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("bandY");
    QTest::addColumn<bool>("arrowRed");
    // bandY lies inside the hovered row, for example 25 in row 0's 10 to 45 and 170 in row 4's 154
    // to 189; the triangle above the panel is expected red only when the first row is hovered.
    QTest::addRow("first row") << 0 << 25 << true;
    QTest::addRow("third row, band 82 to 117") << 2 << 100 << false;
    QTest::addRow("last row") << 4 << 170 << false;
}

void TestAboutView::hoverHighlights()
{
    QFETCH(int, row);
    QFETCH(int, bandY);
    QFETCH(bool, arrowRed);
    QWidget window;
    auto *anchor = new QPushButton(QStringLiteral("?"), &window);
    QuietAboutView view(nullptr, anchor);
    // sendEvent delivers the move synchronously, so selectedItem can be checked right after
    // without showing the view.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 10),
                     button(&view, row)->mapToGlobal(QPoint(20, 10)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(button(&view, row), &move);
    QCOMPARE(view.selectedItem(), row);
    // Exactly the hovered button's style sheet turns its text white.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(button(&view, i)->styleSheet().contains(QStringLiteral("color: white")), i == row);

    const QImage picture = view.grab().toImage();
    // The grab is saved for inspection, one file per row, under ZEMKO_SCREENSHOT_DIR or else the
    // test root.
    const QString folder = qEnvironmentVariable("ZEMKO_SCREENSHOT_DIR", zemko::testRoot());
    picture.save(QDir(folder).filePath(QStringLiteral("aboutview-row%1.png").arg(row)));
    const QColor red(QStringLiteral("#f93737"));
    const int x = view.width() - 10 - 3; // inside the panel, right of every caption
    QCOMPARE(picture.pixelColor(x, bandY), red);
    // Rows outside the band stay white.
    const int otherY = row == 0 ? 100 : 25;
    QCOMPARE(picture.pixelColor(x, otherY), QColor(Qt::white));
    // The triangle's middle just above the panel.
    const QColor arrow = picture.pixelColor(view.width() - 10 - 40 - 10, 8);
    QCOMPARE(arrow, arrowRed ? red : QColor(Qt::white));
}

void TestAboutView::clicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("handlerFound");
    QTest::addRow("updates") << 0 << QStringLiteral("https") << true;
    QTest::addRow("web site") << 1 << QStringLiteral("https") << true;
    QTest::addRow("user guide, offline") << 2 << QStringLiteral("file") << true;
    QTest::addRow("contact") << 3 << QStringLiteral("https") << true;
    // An empty scheme means no page is expected at all.
    QTest::addRow("about opens nothing") << 4 << QString() << true;
    QTest::addRow("no browser: the address is handed on") << 1 << QStringLiteral("https") << false;
}

void TestAboutView::clicks()
{
    QFETCH(int, row);
    QFETCH(QString, scheme);
    QFETCH(bool, handlerFound);
    QWidget window;
    auto *anchor = new QPushButton(QStringLiteral("?"), &window);
    QList<QUrl> opened;
    // Heap-allocated because a click is expected to delete it; guard turns null when that happens.
    auto *view = new QuietAboutView(nullptr, anchor);
    view->opened = &opened;
    view->handlerFound = handlerFound;
    view->show();
    QPointer<AboutView> guard(view);
    // Spies attach before the click, so no emission is missed.
    QSignalSpy items(view, &AboutView::postTopButton);
    QSignalSpy closed(view, &AboutView::hudClosed);
    QSignalSpy notOpened(view, &AboutView::pageNotOpened);
    QTest::mouseClick(button(view, row), Qt::LeftButton);
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.first().first().toInt(), row);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(opened.size(), scheme.isEmpty() ? 0 : 1);
    if (!scheme.isEmpty())
        QCOMPARE(opened.first().scheme(), scheme);
    // A local guide must exist under the same file name in the build's HTML folder.
    if (scheme == QLatin1String("file")) {
        // The guide the build puts beside the executable.
        const QString guide = QFileInfo(opened.first().toLocalFile()).fileName();
        QVERIFY(QFileInfo::exists(QStringLiteral(ZEMKO_HTML_DIR "/") + guide));
    }
    QCOMPARE(notOpened.count(), handlerFound ? 0 : 1);
    // Without a handler, pageNotOpened carries the same address that openPage was given.
    if (!handlerFound)
        QCOMPARE(notOpened.first().first().toString(), opened.first().toString());
    // Runs the pending deleteLater, so the guard check below sees whether the view actually
    // scheduled its own deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

ZEMKO_TEST_WIDGETS_MAIN(TestAboutView)
#include "tst_aboutview.moc"
