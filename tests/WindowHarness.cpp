/*
 * Shared helpers for the main-window tests. TestWindow records the folder each chooser starts in
 * and returns the answers the test set, instead of showing dialogs. The free functions make clips,
 * count stored rows, and find or close pop-ups.
 */
#include "WindowHarness.h"

#include "DbModel.h"
#include "GpsFixtures.h"
#include "HudView.h"
#include "RecordStore.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>

namespace windowharness {

QStringList TestWindow::chooseMediaFiles(const QString &startDirectory)
{
    askedFolder = startDirectory;
    return answer;
}

QString TestWindow::chooseCopyFolder(const QString &startDirectory)
{
    askedCopyFolder = startDirectory;
    return copyFolderAnswer;
}

QString clipPath(const QString &name)
{
    return QDir(zemko::testRoot()).filePath(name);
}

QString makeClip(const QString &name, int seconds)
{
    const QString path = clipPath(name);
    // An existing file is reused, so each clip is made once per run. A failure is only logged, and
    // the path is returned anyway.
    if (QFile::exists(path))
        return path;
    gpsfixtures::ClipOptions options;
    options.seconds = seconds;
    QString error;
    if (!gpsfixtures::makeClip(path, options, &error))
        qWarning().noquote() << error;
    return path;
}

int storedRows()
{
    // The count stays -1 if the callback has not run by the time selectRows returns.
    int count = -1;
    RecordStore::instance().selectRows(
        RecordStore::PlaylistTable, 0, {}, {},
        [&count](const QList<DbModel *> &rows, bool) { count = rows.size(); });
    return count;
}

HudView *openHud(QWidget &window)
{
    HudView *hud = nullptr;
    const auto huds = window.findChildren<HudView *>();
    // The last visible one in findChildren order wins.
    for (HudView *candidate : huds) {
        if (candidate->isVisible())
            hud = candidate;
    }
    return hud;
}

void closeHuds(QWidget &window)
{
    const auto dialogs = window.findChildren<QDialog *>();
    for (QDialog *dialog : dialogs)
        dialog->close();
    // Deferred deletions run now, so dialogs that closing scheduled for deletion are gone before
    // the test looks again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace windowharness
