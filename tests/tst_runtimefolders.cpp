/*
 * Tests how RuntimeFolders, built from an executable folder and a per-user data folder, chooses
 * the folder for shared files such as the map pages and where it creates writable folders. Each
 * case builds a small folder tree inside a QTemporaryDir and points the constructor at paths in
 * that tree. The results are then compared with paths in the same tree, so nothing outside the
 * temporary folder is created or read.
 */
#include "RuntimeFolders.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class TestRuntimeFolders : public QObject
{
    Q_OBJECT
private slots:
    void shareFolder_data();
    void shareFolder();
    void writableFolder_data();
    void writableFolder();
    void writableFolderThatCannotBeMade();
};

// Each row gives the folders to create, the executable folder and the expected share folder, all
// relative to the temporary root.
void TestRuntimeFolders::shareFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("expected");
    // The build tree: the map pages beside the executable.
    QTest::addRow("build tree") << QStringList {QStringLiteral("build/Html")}
                                << QStringLiteral("build") << QStringLiteral("build");
    // An install layout: usr/bin together with usr/share/zemko-player is expected to give that
    // share folder, not the bin folder.
    QTest::addRow("installed") << QStringList {QStringLiteral("usr/bin"),
                                               QStringLiteral("usr/share/zemko-player/Html")}
                               << QStringLiteral("usr/bin")
                               << QStringLiteral("usr/share/zemko-player");
    // Installed elsewhere and moved: the share folder is found from the
    // executable, not from where it was built for.
    QTest::addRow("other prefix") << QStringList {QStringLiteral("opt/zemko/bin"),
                                                  QStringLiteral("opt/zemko/share/zemko-player")}
                                  << QStringLiteral("opt/zemko/bin")
                                  << QStringLiteral("opt/zemko/share/zemko-player");
    // A prefix shared with other programs but without ours: beside the executable.
    QTest::addRow("no share folder of ours")
        << QStringList {QStringLiteral("usr/bin"), QStringLiteral("usr/share/other")}
        << QStringLiteral("usr/bin") << QStringLiteral("usr/bin");
}

void TestRuntimeFolders::shareFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executableFolder);
    QFETCH(QString, expected);
    // A fresh root for each row, removed when the function returns, so no row sees another row's
    // folders.
    QTemporaryDir root;
    // mkpath also creates the parent folders, so "usr/share/zemko-player/Html" makes usr/share and
    // usr/share/zemko-player as well.
    for (const QString &folder : qAsConst(folders))
        QVERIFY(QDir(root.path()).mkpath(folder));
    // The data folder is never created in these rows; the share folder is chosen from the
    // executable folder's surroundings alone.
    const RuntimeFolders runtime(root.filePath(executableFolder),
                                 root.filePath(QStringLiteral("data")));
    QCOMPARE(runtime.shareFolder(), root.filePath(expected));
    // sharedPath is expected to join a relative path onto the share folder. In the installed row
    // that gives usr/share/zemko-player/Html/google_map.html.
    QCOMPARE(runtime.sharedPath(QStringLiteral("Html/google_map.html")),
             root.filePath(expected + QStringLiteral("/Html/google_map.html")));
}

// Here expected is where writableFolder("crashes") must put its folder: beside a build-tree
// executable, or under the data folder once installed.
void TestRuntimeFolders::writableFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("expected");
    QTest::addRow("build tree") << QStringList {QStringLiteral("build/Html")}
                                << QStringLiteral("build") << QStringLiteral("build/crashes");
    // The folder of an installed executable is the package manager's, even
    // for root, who could write there.
    QTest::addRow("installed") << QStringList {QStringLiteral("usr/bin"),
                                               QStringLiteral("usr/share/zemko-player/Html")}
                               << QStringLiteral("usr/bin")
                               << QStringLiteral("data/ZemkoPlayer/crashes");
}

void TestRuntimeFolders::writableFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executableFolder);
    QFETCH(QString, expected);
    QTemporaryDir root;
    for (const QString &folder : qAsConst(folders))
        QVERIFY(QDir(root.path()).mkpath(folder));
    const RuntimeFolders runtime(root.filePath(executableFolder),
                                 root.filePath(QStringLiteral("data/ZemkoPlayer")));
    const QString crashes = runtime.writableFolder(QStringLiteral("crashes"));
    QCOMPARE(crashes, root.filePath(expected));
    // The folder must exist after the call, not only be named.
    QVERIFY(QFileInfo(crashes).isDir());
    // An installed executable's folder must stay untouched.
    if (runtime.installed())
        QVERIFY(!QFileInfo::exists(root.filePath(executableFolder + QStringLiteral("/crashes"))));
    // A second call finds it.
    QCOMPARE(runtime.writableFolder(QStringLiteral("crashes")), crashes);
}

// The data path is a regular file, so no folder can be made beneath it.
void TestRuntimeFolders::writableFolderThatCannotBeMade()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/share/zemko-player")));
    // Opening for writing and closing at once leaves an empty file named data.
    QFile blocker(root.filePath(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const RuntimeFolders runtime(root.filePath(QStringLiteral("usr/bin")), blocker.fileName());
    // The path is still named, so the caller can say which folder it missed.
    const QString crashes = runtime.writableFolder(QStringLiteral("crashes"));
    // The crashes folder is expected directly under the given data path.
    QCOMPARE(crashes, root.filePath(QStringLiteral("data/crashes")));
    QVERIFY(!QFileInfo::exists(crashes));
}

ZEMKO_TEST_GUILESS_MAIN(TestRuntimeFolders)
#include "tst_runtimefolders.moc"
