#include "TestEnvironment.h"
#include "TrackExportMenu.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

VideoMessage recordWithFixes(int n)
{
    VideoMessage record;
    record.fileName = QStringLiteral("20240101_120000_F.MP4");
    for (int i = 0; i < n; ++i) {
        GPSModel fix;
        fix.status = true;
        fix.latitude = QString::number(22.5 + i * 0.001, 'f', 6);
        fix.longitude = QStringLiteral("113.900000");
        fix.speed = QStringLiteral("10.000");
        fix.hour = QStringLiteral("12");
        fix.minute = QStringLiteral("0");
        fix.second = QString::number(i);
        fix.year = QStringLiteral("24");
        fix.month = QStringLiteral("1");
        record.gpsItems.insert(QString::number(i), fix);
    }
    return record;
}

} // namespace

class TestTrackExportMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void nothingToExportSaysWhy();
    void savesTheChosenFormat_data();
    void savesTheChosenFormat();
    void unwritableTargetSaysWhyAndLeavesNothing();

private:
    QString lastTitle, lastText;
    int notices = 0, asked = 0;
    QString answer;
    std::unique_ptr<QPushButton> button;
    TrackExportMenu *menu = nullptr;
};

void TestTrackExportMenu::init()
{
    notices = asked = 0;
    lastText.clear();
    button = std::make_unique<QPushButton>();
    menu = new TrackExportMenu(
        button.get(),
        [this](const QString &title, const QString &text) {
            ++notices;
            lastTitle = title;
            lastText = text;
        },
        nullptr);
    menu->setPathChooser([this](const QString &, const QString &suggested, const QString &) {
        ++asked;
        return answer.isNull() ? suggested : answer;
    });
}

void TestTrackExportMenu::nothingToExportSaysWhy()
{
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->menu()->actions().size(), 3);
    QCOMPARE(button->menu()->actions().first()->text(), QStringLiteral("Track as GPX…"));
    // An open recording without fixes: the notice, no dialog.
    menu->setRecording(QStringLiteral("/card/REC0001.MP4"), nullptr);
    QVERIFY(button->isEnabled());
    menu->exportAs(0);
    QCOMPARE(asked, 0);
    QCOMPARE(notices, 1);
    QVERIFY(lastText.contains(QStringLiteral("no GPS fixes")));
    menu->setRecording(QString(), nullptr);
    QVERIFY(!button->isEnabled());
}

void TestTrackExportMenu::savesTheChosenFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::addRow("suggested name")
        << 0 << QString() << "20240101_120000_F.gpx" << QByteArray("<?xml");
    QTest::addRow("suffix added") << 1 << "drive"
                                  << "drive.kml" << QByteArray("<?xml");
    QTest::addRow("a video name is never replaced")
        << 2 << "20240101_120000_F.MP4"
        << "20240101_120000_F.MP4.csv" << QByteArray("time,");
}

void TestTrackExportMenu::savesTheChosenFormat()
{
    QFETCH(int, format);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("20240101_120000_F.MP4"));
    QFile videoFile(video);
    QVERIFY(videoFile.open(QIODevice::WriteOnly));
    videoFile.write("video");
    videoFile.close();
    const VideoMessage record = recordWithFixes(3);
    menu->setRecording(video, &record);
    answer = typed.isNull() ? QString() : dir.filePath(typed);
    menu->exportAs(format);
    QCOMPARE(asked, 1);
    QCOMPARE(notices, 0);
    QFile out(dir.filePath(written));
    QVERIFY2(out.open(QIODevice::ReadOnly), qPrintable(written));
    QVERIFY(out.readAll().startsWith(start));
    QVERIFY(videoFile.open(QIODevice::ReadOnly));
    QCOMPARE(videoFile.readAll(), QByteArray("video"));

    // Cancelling the dialog writes nothing and says nothing.
    answer = QStringLiteral("");
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    menu->exportAs(format);
    QCOMPARE(notices, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    answer = QString();
}

void TestTrackExportMenu::unwritableTargetSaysWhyAndLeavesNothing()
{
    QTemporaryDir dir;
    const VideoMessage record = recordWithFixes(2);
    menu->setRecording(dir.filePath(QStringLiteral("a.mp4")), &record);
    // A folder that is not there stands for every target the system refuses.
    answer = dir.filePath(QStringLiteral("gone/a.gpx"));
    menu->exportAs(0);
    QCOMPARE(notices, 1);
    QVERIFY(lastText.startsWith(QStringLiteral("The track could not be saved: ")));
    QVERIFY(lastText.size() > 32);
    QVERIFY(!QFileInfo::exists(answer));
    answer = QString();
}

ZEMKO_TEST_WIDGETS_MAIN(TestTrackExportMenu)
#include "tst_trackexportmenu.moc"
