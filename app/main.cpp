#include "AllocatorTuning.h"
#include "AppManager.h"
#include "FileUtils.h"
#include "HandOverQueue.h"
#include "LogToFile.h"
#include "OpenGLRendererProbe.h"
#include "PlaylistIntake.h"
#include "PowerInhibitor.h"
#include "ProcessVideoPath.h"
#include "QBreakpadHandler.h"
#include "RenderingSetup.h"
#include "RuntimeFolders.h"
#include "SingleInstance.h"
#include "SystemInfoThread.h"
#include "TestCrash.h"
#include "VideoPathChooser.h"
#include "WindowState.h"
#include "ZemkoResources.h"
#include "ZemkoView.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <optional>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = OpenGLRendererProbe::runIfAsked(argc, argv))
        return *status;
    releaseLargeBuffersOnFree();
    initZemkoResources();

    // The web engine ends the process at start when run as root with its sandbox.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Before the application object: a process whose views draw without
    // OpenGL never loads it.
    RenderingSetup::prepare(argc, argv);

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication app(argc, argv);

    // Computed before the application name is set: the log follows the
    // executable's base name.
    const QString logPath = QDir(dataDirectory()).filePath(QStringLiteral("log.txt"));
    LogToFile log(logPath);
    qDebug().noquote() << "打开app创建log文件路径：" << logPath;

    QCoreApplication::setOrganizationName(QStringLiteral("Zemko"));
    QCoreApplication::setApplicationName(QStringLiteral("ZemkoPlayer"));

    // One window per user: a later start gives its files to the running one.
    const QStringList arguments = VideoPathChooser::withoutOption(app.arguments().mid(1));
    SingleInstance instance;
    switch (instance.start(arguments)) {
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::NotTaken:
        return 1;
    case SingleInstance::Role::First:
    case SingleInstance::Role::Alone:
        break;
    }

    PowerInhibitor powerInhibitor(QCoreApplication::applicationName());

    // Dumps go beside the built executable, to the data directory once
    // installed, and there too when the build folder cannot be written.
    QBreakpadHandler *crashHandler = QBreakpadHandler::instance();
    crashHandler->setLogFileDescriptor(LogToFile::fileDescriptor());
    if (!crashHandler->setDumpPath(RuntimeFolders().writableFolder(QStringLiteral("crashes"))))
        crashHandler->setDumpPath(QDir(dataDirectory()).filePath(QStringLiteral("crashes")));

    // The probe deletes itself when finished; a quit stops what still runs.
    QPointer<SystemInfoThread> systemInfo = new SystemInfoThread;
    QObject::connect(systemInfo, &QThread::finished, systemInfo, &QObject::deleteLater);
    systemInfo->start();
    QObject::connect(
        &app, &QCoreApplication::aboutToQuit, &app,
        [systemInfo] { SystemInfoThread::handleQuit(systemInfo); }, Qt::DirectConnection);

    AppManager::instance();
    // Once, before the first video view exists.
    ProcessVideoPath::choose(app.arguments());
    RenderingSetup::settle();

    const QRect screen = QApplication::primaryScreen()->geometry();
    qDebug() << "屏幕大小：" << screen.width() << "*" << screen.height();

    int result = 0;
    {
        ZemkoView view;
        view.setWindowTitle(QStringLiteral("ZEMKO Player"));
        WindowState::restore(view);
        // "Open with", the command line and later starts add files as the
        // add dialog does.
        const QStringList files = PlaylistIntake::mediaFiles(arguments);
        if (!files.isEmpty())
            QTimer::singleShot(0, &view, [&view, files] { view.openFiles(files); });
        HandOverQueue handedOver([&view](const QStringList &paths) {
            const QStringList handed = PlaylistIntake::mediaFiles(paths);
            if (!handed.isEmpty())
                view.openFiles(handed);
            view.setWindowState(view.windowState() & ~Qt::WindowMinimized);
            view.show();
            view.raise();
            view.activateWindow();
        });
        QObject::connect(&instance, &SingleInstance::filesReceived, &handedOver,
                         &HandOverQueue::add);
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance,
                         &SingleInstance::stopListening);
        instance.acceptFiles();
        scheduleTestCrashFromEnvironment();
        result = app.exec();
    }
    systemInfo.clear();
    return result;
}
