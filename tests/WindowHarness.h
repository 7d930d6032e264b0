#pragma once

#include "ZemkoView.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class HudView;

// The real main window with its desktop dialogs answered by the test, and
// the helpers the window tests share.
namespace windowharness {

class TestWindow : public ZemkoView
{
public:
    QStringList answer;
    QString askedFolder;
    QString copyFolderAnswer;
    QString askedCopyFolder;

protected:
    QStringList chooseMediaFiles(const QString &startDirectory) override;
    QString chooseCopyFolder(const QString &startDirectory) override;
};

QString clipPath(const QString &name);
// A clip without sound (no audio output is needed on the test machine),
// made once per test run.
QString makeClip(const QString &name, int seconds = 10);
int storedRows();
// The pop-up page shown last, or null.
HudView *openHud(QWidget &window);
void closeHuds(QWidget &window);

template<typename T> T *child(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

} // namespace windowharness
