/*
 * Main player window. The constructor builds the map web view, the playlist model fed by the
 * record store, the store-fault handler, one PlayObject per channel view, the keys, the timeline
 * with the export menu and an opening time-out. Opening a recording runs from a list click to
 * setURLPlay, which disables the window and starts openTimeout. Channel 0's signals then re-enable
 * it, give the map, timeline and exports their record, and move the slider. Most handlers read
 * shared state: playState, currentPath, durationMs, channelCount and layoutIndex. The destructor
 * tears down the channels before the model and the form.
 */
#include "ZemkoView.h"

#include "ui_ZemkoView.h"

#include "AboutView.h"
#include "AppManager.h"
#include "ApplyFontToChildren.h"
#include "ChannelFollower.h"
#include "ClipExportController.h"
#include "CopyProgress.h"
#include "CustomListView.h"
#include "CustomView.h"
#include "DbModel.h"
#include "DriveRecords.h"
#include "FileDelegate.h"
#include "FileModel.h"
#include "FileUtils.h"
#include "FrameStepper.h"
#include "FullScreenBar.h"
#include "GSensorEvents.h"
#include "HudView.h"
#include "ListScrollBar.h"
#include "LogoWidget.h"
#include "MapBridge.h"
#include "MapSeekChannel.h"
#include "MediaProbe.h"
#include "PlayObject.h"
#include "PlaybackRules.h"
#include "PlayerKeys.h"
#include "PlaylistIntake.h"
#include "ProductLinks.h"
#include "RecordStore.h"
#include "RecordingTimeReader.h"
#include "RoundedDialog.h"
#include "RuntimeFolders.h"
#include "SettingsValue.h"
#include "StoreFaultHandler.h"
#include "TimelineController.h"
#include "ToolHud.h"
#include "TrackExportMenu.h"
#include "VideoMessage.h"
#include "VideoRender.h"
#include "WindowState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QWebChannel>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

namespace {

// The largest G-force in the stored record of path; -1 without one.
double storedEventPeak(const QString &path)
{
    // Unlike storedOrProbedRecord, a path with no stored record is not probed; it returns -1.
    const std::optional<VideoMessage> record = RecordStore::instance().storedRecord(path);
    return record ? GSensorEvents::peak(*record) : -1;
}

// The file's media record from the store, or probed now when it has none.
VideoMessage storedOrProbedRecord(const QString &path)
{
    const std::optional<VideoMessage> record = RecordStore::instance().storedRecord(path);
    // A stored record is used only when both its width and height are positive; otherwise the file
    // is probed again.
    if (record && record->width.toInt() > 0 && record->height.toInt() > 0) {
        qDebug().noquote() << " 数据库返回成功 ";
        return *record;
    }
    qDebug().noquote() << " 开始解析gps数据 ";
    VideoMessage probed;
    // The probed record is returned to the caller and is not written back to the store here.
    MediaProbe::probe(path, probed);
    return probed;
}

QSize storedPictureSize(const QString &path)
{
    // Serves as each channel's size provider, so the picture size comes from the store or a fresh
    // probe.
    const VideoMessage record = storedOrProbedRecord(path);
    return QSize(record.width.toInt(), record.height.toInt());
}

QString splitterStyle(const QString &image, const QString &background)
{
    return QStringLiteral("QSplitter::handle { border-image: none; image: url(%1); "
                          "background-color: %2; }")
        .arg(image, background);
}

// Only local files count: web links are dropped before PlaylistIntake keeps the media files. A
// drop made only of links is therefore refused in dragEnterEvent.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return PlaylistIntake::mediaFiles(paths);
}

} // namespace

ZemkoView::ZemkoView(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ZemkoView>())
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(0);

    // The two spacers are narrowed to 5 px but keep the height the form gave them.
    const int soundSpacerHeight = ui->horizontalSpacer_sound->sizeHint().height();
    ui->horizontalSpacer_sound->changeSize(5, soundSpacerHeight);
    const int zoomSpacerHeight = ui->horizontalSpacer_zoom->sizeHint().height();
    ui->horizontalSpacer_zoom->changeSize(5, zoomSpacerHeight);

    // The window is registered with AppManager before the channels, keys and timeline are created.
    AppManager::instance()->setMainView(this);
    // The window filters its own events; eventFilter handles the key releases of Escape, Space and
    // N.
    installEventFilter(this);
    // messageBottom lets mouse events pass through to whatever lies under it.
    ui->messageBottom->setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("ZEMKO Player"));
    setAcceptDrops(true);

    // The list uses a custom scroll bar whose value and range changes drive batch loading of the
    // model.
    listScrollBar = new ListScrollBar(this);
    ui->listRowView->setVerticalScrollBar(listScrollBar);
    ui->listRowView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(listScrollBar, &QScrollBar::valueChanged, this, &ZemkoView::checkScrollBarScroll);
    connect(listScrollBar, &QScrollBar::rangeChanged, this, &ZemkoView::rangeChanged);

    // Sizes that depend on laid-out widgets are set after the event loop has laid the window out
    // once.
    QTimer::singleShot(0, this, &ZemkoView::firstLayout);

    ui->stackedWidget->setCurrentIndex(0);
    createWebView();

    // The model gets its preferences as callbacks that it reads when it needs them. A changed sort
    // order, play mode or threshold therefore applies at its next load without rebuilding the
    // model.
    PlaylistPreferences preferences;
    preferences.sortOrder = [] {
        return settingsValue(QStringLiteral("userselectListSort")).toInt();
    };
    preferences.playMode = [] {
        return AppManager::instance()->playModelType();
    };
    preferences.recordingTime = &RecordingTimeReader::read;
    preferences.eventPeak = &storedEventPeak;
    preferences.eventThreshold = [] {
        return AppManager::instance()->eventThreshold();
    };
    // The model and the delegate have no parent; the destructor detaches and deletes them
    // explicitly.
    fileModel = new FileModel(RecordStore::instance(), preferences);
    connect(AppManager::instance(), &AppManager::eventThresholdChanged, fileModel,
            &FileModel::refreshEventThreshold);
    ui->listRowView->setModel(fileModel);
    auto *delegate = new FileDelegate();
    ui->listRowView->setItemDelegate(delegate);
    connect(delegate, &FileDelegate::postDeletRow, this, &ZemkoView::postDeletRow);

    // Every store notice becomes a page-1 hint with no action, shown through the queued call
    // below.
    storeFaults = new StoreFaultHandler(
        RecordStore::instance(),
        [this](const QString &title, const QString &text) {
            // Shown from the event loop: the caller (an addition) returns first.
            QTimer::singleShot(0, this,
                               [this, title, text] { showHint(title, text, 1, QString()); });
        },
        this);
    // Rows that a retry wrote later are shown by reloading the model from the store and fetching
    // its first batch.
    connect(storeFaults, &StoreFaultHandler::rowsLanded, this, [this] {
        fileModel->loadFromStore();
        fileModel->loadNextBatch();
    });
    // Faults found at start are reported once control returns to the event loop, not during
    // construction.
    QTimer::singleShot(0, storeFaults, &StoreFaultHandler::reportStart);

    ui->RenderView->setControlView(ui->PlayTool);
    // The players are created before createTimeline, whose channel list and drive source read
    // players and fileModel when they are called.
    createChannels();

    connect(AppManager::instance(), &AppManager::changeSpeedUnitType, this,
            [this](int type) { ui->speedView->setSpeedUnit(type); });
    connect(AppManager::instance(), &AppManager::changePlayModelType, this,
            &ZemkoView::changePlayMode);

    logoWidget = new LogoWidget(this);
    createKeys();

    // A press pauses every channel and a release seeks to the slider's value; positionChangedSlots
    // stays silent in between.
    connect(ui->slider, &VideoSlider::pslsliderPressed, this, &ZemkoView::sliderPressed);
    connect(ui->slider, &VideoSlider::pslsliderReleased, this, &ZemkoView::sliderReleased);
    createTimeline();

    // A channel that never reports playing or an error must not leave the
    // window disabled for good.
    openTimeout.setSingleShot(true);
    openTimeout.setInterval(kOpenTimeoutMs);
    connect(&openTimeout, &QTimer::timeout, this, &ZemkoView::openingTimedOut);

    // Fonts are applied last, so the widgets made in createTimeline and createKeys get them too.
    applyFontToChildren(this);
    updateGeometry();
}

// Teardown order: the channels first (release joins libvlc's threads, so no
// picture or event reaches a view or this window any more; deleting one frees
// its libvlc instance and frame pool), then the playlist model (which stops
// and waits for the thumbnail worker) and its delegate, then the form with
// the views and the web view.
ZemkoView::~ZemkoView()
{
    openTimeout.stop();
    // The follower was given the players, so it is dropped before they are released and deleted.
    channelFollower.reset();
    for (PlayObject *player : qAsConst(players))
        player->release();
    qDeleteAll(players);
    players.clear();
    // The delegate is fetched before it is detached; after setItemDelegate(nullptr) the view no
    // longer returns it.
    QAbstractItemDelegate *delegate = ui->listRowView->itemDelegate();
    ui->listRowView->setItemDelegate(nullptr);
    ui->listRowView->setModel(nullptr);
    delete fileModel;
    fileModel = nullptr;
    delete delegate;
}

void ZemkoView::createTimeline()
{
    // Under the slider's row; a press, drag and release act as on the slider.
    timeline = new TimelineController(ui->PlayToolLayout, 1, ui->slider, this);
    // The slider's value is set first, because sliderPressed and later sliderReleased work from
    // ui->slider's value, not from the strip's.
    connect(timeline, &TimelineController::pressed, this, [this](qint64 ms) {
        ui->slider->setValue(int(ms));
        sliderPressed();
        updateDurationInfo(ms);
    });
    // Dragging on the strip only updates what is shown; the seek waits for the release.
    connect(timeline, &TimelineController::moved, this,
            [this](qint64 ms) { on_slider_sliderMoved(int(ms)); });
    connect(timeline, &TimelineController::released, this, [this](qint64 ms) {
        ui->slider->setValue(int(ms));
        sliderReleased();
    });
    connect(AppManager::instance(), &AppManager::changeSpeedUnitType, timeline,
            &TimelineController::setSpeedUnit);

    auto *exportButton = new QPushButton(ui->topView);
    exportButton->setObjectName(QStringLiteral("exportTrack"));
    exportButton->setIcon(QIcon(QStringLiteral(":/Resources/listSave.png")));
    exportButton->setIconSize(QSize(32, 32));
    exportButton->setFocusPolicy(Qt::NoFocus);
    // The export button goes right after the ChangeRenderView button in the top bar.
    ui->horizontalLayout_2->insertWidget(ui->horizontalLayout_2->indexOf(ui->ChangeRenderView) + 1,
                                         exportButton);
    const auto notify = [this](const QString &title, const QString &text) {
        showHint(title, text, 1, QString());
    };
    trackExport = new TrackExportMenu(exportButton, notify, this);
    // The drive's records are collected only when a drive entry is chosen, from currentPath and
    // durationMs as they are at that moment.
    trackExport->setDriveSource(
        [this] { return DriveRecords::collect(*fileModel, currentPath, durationMs); });
    // The playing channel files, the one in the main view first.
    const auto channels = [this] {
        QStringList paths;
        const QWidget *main = ui->RenderView->views().first();
        // The loop is bounded by both channelCount and the number of players.
        for (int i = 0; i < channelCount && i < players.size(); ++i) {
            const QString path = players.at(i)->mediaPath();
            if (ui->RenderView->channelView(i) == main)
                paths.prepend(path);
            else
                paths.append(path);
        }
        return paths;
    };
    // The clip export adds its entries to the same menu and shares its notice callback.
    clipExport = new ClipExportController(trackExport->menu(), channels, notify, this);
    // The clip points arrive in ms and are narrowed to int for the slider.
    connect(clipExport, &ClipExportController::pointsChanged, ui->slider,
            [this](qint64 in, qint64 out) { ui->slider->setClipPoints(int(in), int(out)); });
}

void ZemkoView::createWebView()
{
    // The web view composes its page with OpenGL; in a native window of its
    // own it does not make Qt compose the whole window with OpenGL on every
    // video repaint. Only this container is native. Its siblings and
    // ancestors must stay plain widgets: by default Qt makes the siblings of
    // a native widget native too, and the translucent overlays (child
    // widgets over the whole window) would become ARGB child windows of a
    // 24-bit window, which X refuses to draw into (BadMatch) and which never
    // show. Plain, they are painted into the window's one backing store,
    // whose part over the map the native window shows as well.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // The host is parented to the window and then placed in horizontalLayout_7; only it becomes
    // native.
    auto *mapHost = new QWidget(this);
    mapHost->setObjectName(QStringLiteral("mapHost"));
    // WA_DontCreateNativeAncestors keeps the parent chain from turning native when the host does.
    mapHost->setAttribute(Qt::WA_DontCreateNativeAncestors);
    mapHost->setAttribute(Qt::WA_NativeWindow);
    auto *hostLayout = new QHBoxLayout(mapHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    webView = new QWebEngineView(mapHost);
    hostLayout->addWidget(webView);
    // A map is not mirrored for languages read right to left.
    webView->setLayoutDirection(Qt::LeftToRight);
    // The page loaded from a local file is allowed to reach remote URLs.
    webView->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    connect(webView, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // mapPageLoaded gates the bridge's scripts; it is cleared again at every loadStarted.
        mapPageLoaded = ok;
        if (ok) {
            qDebug().noquote() << "地图加载完成";
            mapBridge->translatePage();
            // A recording opened while the page was loading lost its track.
            starPlayNotification();
        } else
            qDebug().noquote() << "loadFinished地图加载失败:::" << webView->url().toString();
    });
    connect(webView, &QWebEngineView::urlChanged, this,
            [](const QUrl &url) { qDebug().noquote() << "地图URL改变:" << url.path(); });
    connect(webView, &QWebEngineView::loadProgress, this, [](int percent) {
        qDebug().noquote() << "地图加载进度：" << QString::number(percent) + QLatin1Char('%');
    });
    connect(webView, &QWebEngineView::loadStarted, this, [this] {
        mapPageLoaded = false;
        qDebug().noquote() << "地图开始加载";
    });
    ui->horizontalLayout_7->addWidget(mapHost);

    const int mapType = AppManager::instance()->mapType();
    // A click on the drawn track comes back over the web channel, before the
    // page loads so that it finds the channel.
    auto *mapSeek = new MapSeekChannel(
        mapType, [this] { return mapBridge ? mapBridge->record() : nullptr; }, this);
    auto *channel = new QWebChannel(webView->page());
    channel->registerObject(QStringLiteral("player"), mapSeek);
    webView->page()->setWebChannel(channel);
    connect(mapSeek, &MapSeekChannel::seekRequested, this, [this](qint64 ms) {
        // A click on the track is ignored while the slider is disabled, that is while nothing can
        // be sought.
        if (!ui->slider->isEnabled())
            return;
        seek(int(ms));
        updateDurationInfo(ms);
    });
    // mapType 1 selects one of the two bundled pages, and any other value selects the other.
    const QString page
        = mapType == 1 ? QStringLiteral("baidu_map.html") : QStringLiteral("google_map.html");
    // The page is loaded from the shared runtime folder, under Html/.
    webView->load(QUrl::fromLocalFile(RuntimeFolders().sharedPath(QStringLiteral("Html/") + page)));

    // Scripts the bridge sends while no page is loaded are dropped; the loadFinished handler
    // redraws the track once the page is up.
    mapBridge = std::make_unique<MapBridge>(
        mapType,
        [this](const QString &script) {
            if (!script.isEmpty() && mapPageLoaded)
                webView->page()->runJavaScript(script);
        },
        ui->speedView, ui->compassView, ui->stackedWidget);
}

void ZemkoView::createChannels()
{
    // A player is made for every channel view up front; setURLPlay later idles those beyond the
    // number of files.
    for (int i = 0; i < MainRenderView::kViewCount; ++i) {
        auto *player = new PlayObject(nullptr, i);
        // The picture size comes from the stored record, or from a probe when the store has none.
        player->setSizeProvider(storedPictureSize);
        player->setSnapshotFolderProvider(
            [] { return settingsValue(QStringLiteral("saveFilePath")); });
        ui->RenderView->channelView(i)->attach(player);
        // Only channel 0's signals reach the window. Its first picture stops the opening time-out,
        // and its duration, position, errors and state drive the slider and the controls.
        if (i == 0) {
            connect(player, &PlayObject::firstPicture, &openTimeout, &QTimer::stop);
            connect(player, &PlayObject::durationChanged, this, &ZemkoView::durationChangedSlots);
            connect(player, &PlayObject::positionChanged, this, &ZemkoView::positionChangedSlots);
            connect(player, &PlayObject::displayErrorMessage, this,
                    &ZemkoView::displayErrorMessageSlots);
            connect(player, &PlayObject::stateChanged, this, &ZemkoView::playbackStateChangeSlots);
        }
        players.append(player);
    }
    // The frame stepper reads each file's frame rate from the stored or probed record.
    frameStepper = std::make_unique<FrameStepper>(
        players, [](const QString &path) { return storedOrProbedRecord(path).videoFrameRate; });
    // The follower gets every channel and a callback that returns channel 0's frame interval in
    // ms. The callback asks frameStepper each time it is called.
    channelFollower = std::make_unique<ChannelFollower>(players, [this] {
        return double(frameStepper->frameIntervalMs(players.first()->mediaPath()));
    });
}

void ZemkoView::firstLayout()
{
    const int mapMinimum = ui->mapView->minimumHeight();
    // The map pane gets its minimum height and the rest of leftView goes to the other side: with
    // leftView 800 px and a 250 px minimum, the sizes are 250 and 550.
    ui->splitter->setSizes({mapMinimum, ui->leftView->height() - mapMinimum});
    qDebug() << "ffffffffff:::" << ui->rightView->width();
    qDebug() << "ffffffffff1:::" << ui->leftView->height();
    qDebug() << "ffffffffff2:::" << ui->RenderView->width();
    qDebug() << "ffffffffff3:::" << ui->messageView->height();
    qDebug() << "ffffffffff4:::" << ui->topView->height();
    qDebug() << "ffffffffff5:::" << ui->mapView->height();
    // listView is kept at least as tall as messageView here and on every resize.
    ui->listView->setMinimumHeight(ui->messageView->height());
    ui->RenderView->setMainControlView(ui->PlayTool);
    // PlayTool is as wide as the main view, not as the whole render area.
    ui->PlayTool->setFixedWidth(ui->RenderView->mainViewWidth());
    setLogImageSize();
}

void ZemkoView::setLogImageSize()
{
    const float width = ui->RenderView->width();
    const float height = ui->RenderView->height();
    const float top = ui->topView->height();
    // The logo width is the render width divided by logoScale, and its height keeps a 5.13 ratio.
    // A 1026 px area with a logoScale of 2 gives a 513 x 100 logo.
    const float logoWidth = width / static_cast<float>(logoScale);
    const float logoHeight = logoWidth / 5.13f;
    // The video area is on the right when the window is mirrored.
    const float x = ui->RenderView->mapTo(this, QPoint(0, 0)).x() + (width - logoWidth) * 0.5f;
    // The logo is a child of the window, so its y adds topView's height to centre it within the
    // render area.
    const float y = top + (height - logoHeight) * 0.5f;
    logoWidget->setGeometry(static_cast<int>(x), static_cast<int>(y), static_cast<int>(logoWidth),
                            static_cast<int>(logoHeight));
}

// ---- window events ----

void ZemkoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The handle grows with the widening ratio from 10 px up to a cap of 15. Growing from 1000 to
    // 1200 px gives 12, and shrinking keeps 10.
    const double ratio = static_cast<double>(event->size().width()) / event->oldSize().width();
    const int handleWidth = static_cast<int>(std::min(10 * std::max(ratio, 1.0), 15.0));
    ui->PlayTool->setFixedWidth(ui->RenderView->mainViewWidth());
    ui->splitter->setHandleWidth(handleWidth);
    ui->listView->setMinimumHeight(ui->messageView->height());
    setLogImageSize();
    // Every resize resets the splitter to the down-arrow look; applySplitterStyle picks the look
    // again on the next splitter move.
    ui->splitter->setStyleSheet(
        splitterStyle(QStringLiteral(":/Resources/down.png"), QStringLiteral("#171d23")));
    // The map's size may have changed, so the track is drawn again.
    starPlayNotification();
}

void ZemkoView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // In full screen messageBottom keeps its size. Otherwise it follows the render width and
    // messageView's height, capped at 300 px.
    if (isFullScreen())
        return;
    ui->messageBottom->setFixedWidth(ui->RenderView->width());
    ui->messageBottom->setFixedHeight(std::min(ui->messageView->height(), 300));
}

void ZemkoView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Only the first child dialog whose objectName is "RoundedDialog" is closed; other dialogs
    // stay open.
    const QList<RoundedDialog *> dialogs = findChildren<RoundedDialog *>();
    for (RoundedDialog *dialog : dialogs) {
        if (dialog->objectName() == QLatin1String("RoundedDialog")) {
            dialog->close();
            break;
        }
    }
}

void ZemkoView::mouseReleaseEvent(QMouseEvent *) { }

void ZemkoView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the form's texts. The key hints, which showKeysInToolTips appends
        // to the current tooltips, are therefore added again, and the form's title is replaced
        // once more.
        ui->retranslateUi(this);
        showKeysInToolTips();
        setWindowTitle(QStringLiteral("ZEMKO Player"));
        applyFontToChildren(this);
        if (mapBridge)
            mapBridge->translatePage();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        // After the layouts have mirrored the video area.
        QTimer::singleShot(0, this, &ZemkoView::setLogImageSize);
    }
    // The base class sees the event after the window has handled it.
    QWidget::changeEvent(event);
}

void ZemkoView::closeEvent(QCloseEvent *event)
{
    qDebug().noquote() << "手动关闭播放器";
    openTimeout.stop();
    // The players are released before the window state is saved and the close is accepted.
    cleanPlayer();
    // Maximized is also saved when the window closes from a full screen that was entered while
    // maximized, so that state returns at the next start.
    WindowState::save(*this, isMaximized() || (isFullScreen() && wasMaximized));
    event->accept();
}

bool ZemkoView::eventFilter(QObject *object, QEvent *event)
{
    // Only key releases are handled here. Each one is filtered out by returning true, including
    // keys this method does nothing with.
    if (event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(object, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    qDebug() << "ffffeventFiltereventFilterfffffffffff:::" << key;
    if (key == Qt::Key_Escape) {
        // Escape leaves full screen only when messageView is hidden, as setFullScreenMode leaves
        // it on entering.
        if (isFullScreen() && ui->messageView->isHidden()) {
            ui->fullButton->setChecked(false);
            setFullScreenMode(false);
        }
    } else if (key == Qt::Key_Space) {
        // Space toggles only between Playing and Paused; in any other state it does nothing.
        if (playState == PlayObjectState::Playing)
            pause();
        else if (playState == PlayObjectState::Paused)
            play();
    } else if (key == Qt::Key_N && ui->slider->isEnabled()) {
        // Shift+N jumps to the previous event and N to the next. A -1 from the timeline means
        // there is no event that way, and nothing moves.
        const bool back = static_cast<QKeyEvent *>(event)->modifiers() & Qt::ShiftModifier;
        const qint64 target = timeline->eventJumpTarget(ui->slider->value(), !back);
        if (target >= 0) {
            seek(int(target));
            updateDurationInfo(target);
        }
    }
    return true;
}

void ZemkoView::dragEnterEvent(QDragEnterEvent *event)
{
    // The drag is accepted only if at least one local media file is among the dropped URLs.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ZemkoView::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    // The drop is accepted before opening, and openFiles plays the first row when none of the
    // files is new.
    event->acceptProposedAction();
    openFiles(paths);
}

// ---- layout ----

void ZemkoView::applySplitterStyle(int pos)
{
    // Below the render height minus the handle width the handle shows the down image. At or past
    // that limit it shows the up image, on a light background when the stacked widget is on page 1
    // and a dark one otherwise.
    if (pos < ui->RenderView->height() - ui->splitter->handleWidth()) {
        ui->splitter->setStyleSheet(
            splitterStyle(QStringLiteral(":/Resources/down.png"), QStringLiteral("#171d23")));
    } else if (ui->stackedWidget->currentIndex() == 1) {
        ui->splitter->setStyleSheet(splitterStyle(QStringLiteral(":/Resources/up.png"),
                                                  QStringLiteral("rgb(241, 239, 234)")));
    } else {
        ui->splitter->setStyleSheet(
            splitterStyle(QStringLiteral(":/Resources/up.png"), QStringLiteral("#2f3944")));
    }
}

void ZemkoView::on_splitter_splitterMoved(int pos, int index)
{
    Q_UNUSED(index)
    splitterPos = pos;
    // splitterPos has just been stored; durationChangedSlots replays it for each new recording.
    starPlayNotification();
    applySplitterStyle(pos);
}

void ZemkoView::on_fullButton_clicked()
{
    // A visible messageView means the window is not yet in full-screen mode, so the click enters
    // it.
    setFullScreenMode(!ui->messageView->isHidden());
}

void ZemkoView::setFullScreenMode(bool enter)
{
    if (enter) {
        ui->messageView->hide();
        ui->topView->hide();
        ui->rightView->hide();
        // isMaximized is read before showFullScreen changes it, so leaving can restore it and
        // closeEvent can save it.
        wasMaximized = isMaximized();
        showFullScreen();
        // The channel count is applied again and the layout index goes back to 0, so full screen
        // starts from the first arrangement.
        ui->RenderView->setChannelCount(channelCount);
        layoutIndex = 0;
        ui->PlayTool->setOpaque(true);
        // PlayTool moves over the render view as an opaque bar at the bottom of the primary
        // screen.
        ui->PlayTool->setParent(ui->RenderView);
        const QRect screen = QApplication::primaryScreen()->geometry();
        ui->PlayTool->setMinimumSize(0, 0);
        // The bar's height includes the timeline strip: 120 + 28 = 148 px.
        const int toolHeight = 120 + TimelineController::stripHeight;
        ui->PlayTool->setGeometry(0, screen.height() - toolHeight, screen.width(), toolHeight);
        ui->PlayTool->setFixedSize(screen.width(), toolHeight);
        ui->PlayToolLayout->setContentsMargins(0, 0, 0, 60);
        ui->controllButtonViewLayout->setSpacing(60);
        // PlayTool ends up hidden with its new geometry; fullScreenBar is switched on right after.
        ui->PlayTool->show();
        ui->PlayTool->hide();
        fullScreenBar->setActive(true);
        return;
    }
    // The bar is switched off first, before the window leaves full screen and PlayTool goes back
    // under messageView.
    fullScreenBar->setActive(false);
    if (wasMaximized)
        showMaximized();
    else
        showNormal();
    ui->messageView->show();
    ui->topView->show();
    ui->rightView->show();
    ui->PlayTool->setOpaque(false);
    ui->PlayTool->setParent(ui->messageView);
    // Back in the window the tool row is 75 + 28 = 103 px high, as wide as messageView.
    const int toolHeight = 75 + TimelineController::stripHeight;
    ui->PlayTool->setGeometry(0, 0, ui->messageView->width(), toolHeight);
    ui->PlayTool->setFixedSize(ui->messageView->width(), toolHeight);
    ui->PlayToolLayout->setContentsMargins(0, 0, 0, 0);
    ui->controllButtonViewLayout->setSpacing(15);
    ui->PlayTool->show();
    setLogImageSize();
}

void ZemkoView::changePassButtonState()
{
    const QList<QWidget *> buttons
        = {ui->cutImage, ui->sortButton,  ui->deleteAllFiles, ui->saveButton, ui->ChangeRenderView,
           ui->addFiles, ui->addFilesTop, ui->HelpAction,     ui->SetAction};
    // The under-mouse flag is cleared on these buttons, so none of them keeps its hover look after
    // a pop-up opens over it.
    for (QWidget *button : buttons)
        button->setAttribute(Qt::WA_UnderMouse, false);
}

HudView *ZemkoView::showHint(const QString &title, const QString &text, int page,
                             const QString &action)
{
    // Each call makes a new dialog parented to the window, which closes when the HudView emits
    // hudClosed. The HudView is returned so that callers can connect its action signals.
    auto *dialog = new RoundedDialog(this);
    auto *hud = new HudView(title, text, page, action, dialog);
    connect(hud, &HudView::hudClosed, dialog, &QDialog::close);
    dialog->setContentWidget(hud);
    dialog->show();
    return hud;
}

// ---- adding and removing files ----

QStringList ZemkoView::chooseMediaFiles(const QString &startDirectory)
{
    // The filter offers only the .mp4, .mov and .ts patterns.
    return QFileDialog::getOpenFileNames(this, QString(), startDirectory,
                                         tr("Videos (%1)").arg(QStringLiteral("*.mp4 *.mov *.ts")));
}

void ZemkoView::on_addFilesTop_clicked()
{
    on_addFiles_clicked();
}

void ZemkoView::on_addFiles_clicked()
{
    changePassButtonState();
    // Playback pauses for the dialog unless playState is 7, the value setURLPlay sets while a file
    // opens.
    if (playState != 7) {
        for (PlayObject *player : qAsConst(players))
            player->pause();
    }
    ui->addFiles->setEnabled(false);
    ui->addFilesTop->setEnabled(false);
    const QString lastOpenPath = settingsValue(QStringLiteral("lastOpenPath"));
    ui->addFiles->setEnabled(true);
    ui->addFilesTop->setEnabled(true);
    const QStringList chosen = chooseMediaFiles(lastOpenPath);
    // A cancelled dialog returns an empty list, and then nothing is added.
    if (!chosen.isEmpty())
        addFiles(chosen);
}

void ZemkoView::openFiles(const QStringList &paths)
{
    // addFiles returns false only when none of the paths was new; the first row is then played
    // instead.
    if (!addFiles(paths))
        setSelectListViewToRow(0);
}

bool ZemkoView::addFiles(const QStringList &chosen)
{
    // A store that failed earlier is opened again first, so this addition has a chance to land.
    storeFaults->prepareAddition();
    QStringList paths;
    // All playlist rows are read, ordered by time, so that paths already listed can be dropped.
    // The callback must have run before selectRows returns, because paths is read right after.
    RecordStore::instance().selectRows(RecordStore::PlaylistTable, 0, {}, {QStringLiteral("time")},
                                       [&](const QList<DbModel *> &rows, bool) {
                                           qDebug().noquote()
                                               << "数据库取出的个数：" << rows.size();
                                           paths = PlaylistIntake::newPaths(chosen, rows);
                                       });
    if (paths.isEmpty()) {
        showHint(tr("addFile_Title"), tr("selectFilesAdded"), 1, QString());
        return false;
    }
    // One timestamp serves every row of this addition.
    const QDateTime now = QDateTime::currentDateTime();
    // The folder of the first new path becomes the start folder of the next file dialog.
    settingsValue(QStringLiteral("lastOpenPath"), QFileInfo(paths.first()).absolutePath(), true);
    qDebug().noquote() << "添加文件开始：：："
                       << "number::" << paths.size();
    QList<RecordStore::Row> rows;
    for (const QString &path : qAsConst(paths)) {
        DbModel row = PlaylistIntake::rowFor(path, now);
        // Each file's recording time is read now and stored with its row.
        row.recording = RecordingTimeReader::read(path);
        rows << row.toRow();
    }
    // All rows of one addition, or none of them.
    if (!RecordStore::instance().insertRows(RecordStore::PlaylistTable, rows)) {
        // The rows go to the fault handler, and the first file still plays outside the list.
        // Returning true keeps openFiles from selecting row 0.
        storeFaults->additionFailed(rows);
        // Opened after the notice is up: opening takes a moment of its own.
        const QString first = paths.first();
        QTimer::singleShot(0, this, [this, first] { playUnlisted(first); });
        return true;
    }
    qDebug().noquote() << "文件添加完成";
    // The model reloads from the store, and row 0 of the reloaded list is selected and played.
    fileModel->loadFromStore();
    fileModel->loadNextBatch();
    setSelectListViewToRow(0);
    return true;
}

// A file the store could not take still plays, outside the list.
void ZemkoView::playUnlisted(const QString &path)
{
    qDebug().noquote() << "播放未加入列表的文件:" << path;
    setClearShowTime();
    // The selection is cleared so that no row looks like the playing file.
    ui->listRowView->clearSelection();
    currentName = QFileInfo(path).fileName();
    currentPath = path;
    setURLPlay({path});
}

void ZemkoView::stopForRemoval()
{
    // Everything that refers to the playing recording is cleared: views, map, timeline and both
    // exports.
    stop();
    ui->RenderView->clearViews();
    mapBridge->clearRecord();
    timeline->clear();
    trackExport->setRecording(QString(), nullptr);
    clipExport->setRecording(QString(), nullptr, 0);
    setClearShowTime();
}

void ZemkoView::postDeletRow(int row)
{
    qDebug().noquote() << "删除单行:" << row;
    const QModelIndexList selected = ui->listRowView->selectionModel()->selectedRows();
    // When the deleted row is not the selected one, or a file is still opening, only the row is
    // removed and playback goes on.
    if (selected.isEmpty() || selected.first().row() != row || playState == 7) {
        fileModel->removeRow(row);
        return;
    }
    stopForRemoval();
    // The logo comes back over the now empty render area.
    logoWidget->show();
    fileModel->removeRow(row);
    ui->listRowView->clearSelection();
}

void ZemkoView::on_deleteAllFiles_clicked()
{
    changePassButtonState();
    // With an empty list no confirmation is shown.
    if (fileModel->rowCount() == 0)
        return;
    HudView *hud = showHint(tr("delete_All_Files"), tr("sure_Delete_All_Files"), 0,
                            QStringLiteral("deldetAllFilesAction"));
    hud->setConfirmText(tr("delete"));
    connect(hud, &HudView::postDeleteAllFiles, this, [this] {
        // Playback is stopped only when a file was open; removeRow(-1) is how every row is
        // removed, here and in showMissingFilePrompt.
        if (playState != 7) {
            stopForRemoval();
            ui->listRowView->clearSelection();
        }
        fileModel->removeRow(-1);
        logoWidget->show();
    });
}

void ZemkoView::showMissingFilePrompt()
{
    // An empty sibling list lands here: playback stops and the views are cleared before the user
    // is asked.
    stop();
    ui->RenderView->clearViews();
    logoWidget->show();
    HudView *hud = showHint(tr("Tips"), tr("selectFilesRemove_DeleteAllFile"), 0,
                            QStringLiteral("deldetAllFilesAction"));
    hud->setConfirmText(tr("delete"));
    // The handler runs only while the hud still exists.
    QPointer<HudView> guard(hud);
    connect(hud, &HudView::postDeleteAllFiles, this, [this, guard] {
        if (!guard)
            return;
        ui->listRowView->clearSelection();
        fileModel->removeRow(-1);
    });
}

void ZemkoView::on_sortButton_clicked()
{
    changePassButtonState();
    HudView *hud = showHint(QString(), QString(), 4, QString());
    connect(hud, &HudView::postSortListAction, this, [this](int sortType) {
        // The sort choice is stored as text; the model's sortOrder callback reads it at the reload
        // below.
        settingsValue(QStringLiteral("userselectListSort"), QString::number(sortType), true);
        qDebug().noquote() << "排序选择：：：" << sortType;
        fileModel->loadFromStore();
        fileModel->loadNextBatch();
        // What plays goes on; only its row moves.
        const int row = playState != 7 ? fileModel->rowOfPath(currentPath) : -1;
        // rowOfPath gives -1 for a file that is not listed, such as one played outside the list,
        // and then no row is selected.
        if (row >= 0)
            ui->listRowView->setCurrentIndex(fileModel->index(row, 0));
    });
}

void ZemkoView::checkScrollBarScroll(int value)
{
    // Within 10 units of the bottom the next batch loads: with a maximum of 500, a value of 490
    // triggers it.
    if (value >= listScrollBar->maximum() - 10)
        fileModel->loadNextBatch();
}

void ZemkoView::rangeChanged(int min, int max)
{
    // A maximum of 0 means the loaded rows fit without scrolling, so no scroll could ever reach
    // the next batch; it is loaded at once.
    Q_UNUSED(min)
    if (max == 0)
        fileModel->loadNextBatch();
}

// ---- opening and playing ----

void ZemkoView::on_listRowView_clicked(const QModelIndex &index)
{
    // The display is cleared and the controls are disabled before the new recording opens.
    setClearShowTime();
    const PlaylistEntry entry = fileModel->entryAt(index);
    currentName = entry.fileName;
    currentPath = entry.path;
    qDebug().noquote() << "选中的行是:" << entry.path;
    // siblingFiles gives the file together with its other channel files, matched by pairingName;
    // their order sets which player gets which file.
    setURLPlay(fileModel->siblingFiles(entry.path, entry.pairingName));
}

void ZemkoView::setSelectListViewToRow(int row)
{
    const QModelIndex index = fileModel->index(row, 0);
    // An invalid index, as for an empty list, leaves the selection and playback alone.
    if (!index.isValid())
        return;
    ui->listRowView->setCurrentIndex(index);
    on_listRowView_clicked(index);
}

void ZemkoView::setURLPlay(QList<QString> list)
{
    // playState 7 is the value the state handler reads as opening; it holds until channel 0
    // reports a state.
    playState = 7;
    // The frame stepper drops its held position, so positions from the new file are shown again.
    frameStepper->forgetPosition();
    pause();
    const int count = list.size();
    if (count == 0) {
        // With no files there is no time-out; the user is asked about the missing file instead.
        showMissingFilePrompt();
    } else {
        // The window stays disabled until channel 0 reports Playing or Error, or the opening ends
        // through openingTimedOut.
        setEnabled(false);
        openTimeout.start();
        const QList<VideoRender *> views = ui->RenderView->views();
        // Every view is hidden first, and then only the first count of them are made visible
        // again.
        for (VideoRender *view : views)
            view->hide();
        ui->RenderView->setChannelCount(std::max(1, count));
        for (int i = 0; i < MainRenderView::kViewCount; ++i)
            ui->RenderView->channelView(i)->setVisible(i < count);
    }
    // channelCount stays at least 1 even for an empty list, so the layout and full-screen code
    // never see zero.
    channelCount = std::max(1, count);
    layoutIndex = 0;
    for (int i = 0; i < players.size(); ++i) {
        // Players past the file count are idled: with three files, players 0 to 2 get them and the
        // rest stay idle. setSeveralChannels is true for any count above 1.
        players.at(i)->setIdle(i >= count);
        players.at(i)->setSeveralChannels(count > 1);
        if (i < count)
            players.at(i)->setMedia(list.at(i));
    }
}

void ZemkoView::openingTimedOut()
{
    qDebug().noquote() << "播放超时:" << currentPath;
    // This is reached from the time-out, from an error or early end while opening, and from
    // displayErrorMessageSlots; each way ends with the window enabled and a failure notice.
    stop();
    ui->RenderView->clearViews();
    logoWidget->show();
    setEnabled(true);
    showHint(tr("Tips"), tr("playFile_Failed"), 1, QString());
}

void ZemkoView::playbackStateChangeSlots(PlayObjectState state)
{
    // Whether a file was opening is read before playState is overwritten with the reported state.
    const bool opening = playState == 7;
    playState = state;
    switch (state) {
    case PlayObjectState::Ready:
        qDebug().noquote() << "准备妥当可以播放:";
        break;
    case PlayObjectState::Playing:
        // On Playing the window is enabled again, the controls come on, the logo goes away and the
        // stored volume and mute apply to the new file.
        frameStepper->forgetPosition();
        setEnabled(true);
        changeAllState(true);
        logoWidget->hide();
        applyAudio();
        qDebug().noquote() << "开始播放";
        break;
    case PlayObjectState::Paused:
        qDebug().noquote() << "播放暂停";
        break;
    case PlayObjectState::Stopped:
        qDebug().noquote() << "播放停止";
        break;
    case PlayObjectState::Error:
        // An error turns the slider off and re-enables the window, so the list and buttons can be
        // used again.
        ui->slider->setEnabled(false);
        setEnabled(true);
        qDebug().noquote() << "播放错误";
        // Only an error during opening ends the opening at once; later errors leave the window as
        // it is.
        if (opening && openTimeout.isActive()) {
            openTimeout.stop();
            openingTimedOut();
        }
        break;
    case PlayObjectState::FastForward:
        qDebug().noquote() << "播放快进";
        break;
    case PlayObjectState::Ended:
        qDebug().noquote() << "播放结束";
        // Ended before its first picture: libvlc could not decode the file.
        if (openTimeout.isActive()) {
            openTimeout.stop();
            openingTimedOut();
        }
        break;
    }
    // The play button mirrors the reported state, whatever caused it.
    ui->playButton->setChecked(state == PlayObjectState::Playing);
    // The button is updated before continueDrive may open the next recording.
    if (state == PlayObjectState::Ended)
        continueDrive();
}

void ZemkoView::continueDrive()
{
    // Continuous playback is off unless AppManager says otherwise.
    if (!AppManager::instance()->continuousPlayback())
        return;
    // continuationRow works from the ended file and its duration; a negative row means no
    // recording follows on.
    const int row = fileModel->continuationRow(currentPath, durationMs);
    if (row < 0)
        return;
    qDebug().noquote() << "连续播放下一段:" << fileModel->entryAt(fileModel->index(row, 0)).path;
    // The same channels, in the same arrangement.
    const int layout = layoutIndex;
    const int channels = channelCount;
    setSelectListViewToRow(row);
    // The arrangement comes back only when the next recording has the same number of channels.
    if (layout > 0 && channelCount == channels) {
        layoutIndex = layout;
        ui->RenderView->showChannel(channelCount, layoutIndex);
    }
}

void ZemkoView::displayErrorMessageSlots()
{
    qDebug().noquote() << "播放错误";
    // A file channel 0 cannot open reports only this; do not wait for the
    // time-out to tell the user.
    if (playState == 7 && openTimeout.isActive()) {
        // The time-out is stopped before openingTimedOut runs, so the failure is reported once.
        openTimeout.stop();
        openingTimedOut();
    }
}

void ZemkoView::durationChangedSlots(qint64 duration)
{
    durationMs = duration;
    // The slider's range is the duration in ms, narrowed to int.
    ui->slider->setMaximum(static_cast<int>(duration));
    qDebug().noquote() << "播放时长:" << duration;
    // The bridge prepares the record for the current path, and the timeline and both exports then
    // receive that same record pointer.
    mapBridge->prepare(currentPath);
    // The record may have been made just now.
    fileModel->refreshEventPeak(currentPath);
    timeline->setRecord(mapBridge->record(), duration);
    trackExport->setRecording(currentPath, mapBridge->record());
    clipExport->setRecording(currentPath, mapBridge->record(), duration);
    // The last splitter move is replayed, so the track is redrawn and the splitter style is
    // applied for the new recording.
    on_splitter_splitterMoved(splitterPos, 1);
}

void ZemkoView::starPlayNotification()
{
    // Resizes during construction come before the map exists.
    if (mapBridge)
        mapBridge->drawTrack();
}

void ZemkoView::positionChangedSlots(qint64 progress)
{
    // Positions are ignored while the slider or the strip is held, or while the frame stepper
    // holds its own, so the slider does not jump under the user.
    if (!ui->slider->isSliderDown() && !sliderHeld && !frameStepper->holdsPosition())
        updateDurationInfo(progress);
}

void ZemkoView::updateDurationInfo(qint64 currentInfo)
{
    // Everything shown follows the position that PlaybackRules adjusts against the duration, not
    // the raw one.
    const qint64 shown = PlaybackRules::shownPosition(currentInfo, durationMs);
    ui->slider->setValue(static_cast<int>(shown));
    // Whole seconds for the map: 65432 ms gives 65.
    currentSecond = static_cast<int>(shown / 1000);
    ui->starLabel->setText(PlaybackRules::timeText(shown));
    ui->endLabel->setText(PlaybackRules::timeText(durationMs));
    timeline->setPosition(shown);
    // The map follows second by second, using currentSecond.
    mapBridge->follow(currentSecond);
}

void ZemkoView::setClearShowTime()
{
    // The controls are disabled and every reading shows zero until the next recording plays.
    changeAllState(false);
    ui->starLabel->setText(QStringLiteral("00:00"));
    ui->endLabel->setText(QStringLiteral("00:00"));
    ui->slider->setValue(0);
    ui->speedView->setCurrentSpeed(QStringLiteral("0"));
    ui->speedView->setTrackSummary(QStringLiteral("0"), 0, QStringLiteral("0"));
    mapBridge->setLastHeading(0);
    ui->compassView->setHeading(0);
}

QList<QWidget *> ZemkoView::transportControls() const
{
    return {ui->cutImage,       ui->ChangeRenderView,    ui->saveButton, ui->sortButton,
            ui->slider,         ui->soundButton,         ui->zoomButton, ui->playSpeedButton,
            ui->previousButton, ui->previousFrameButton, ui->playButton, ui->nextFrameButton,
            ui->nextButton,     ui->fullButton};
}

void ZemkoView::changeAllState(bool enabled)
{
    const QList<QWidget *> controls = transportControls();
    for (QWidget *control : controls) {
        control->setEnabled(enabled);
        // NoFocus keeps these controls from taking keyboard focus.
        control->setFocusPolicy(Qt::NoFocus);
    }
    const QList<QWidget *> others
        = {ui->SetAction, ui->HelpAction, ui->addFilesTop, ui->addFiles, ui->deleteAllFiles};
    for (QWidget *other : others)
        other->setFocusPolicy(Qt::NoFocus);
}

void ZemkoView::play()
{
    // Every player gets the call, idle ones included.
    for (PlayObject *player : qAsConst(players))
        player->play();
}

void ZemkoView::pause()
{
    for (PlayObject *player : qAsConst(players))
        player->pause();
}

void ZemkoView::stop()
{
    for (PlayObject *player : qAsConst(players))
        player->stop();
}

void ZemkoView::rePlay()
{
    // Replay uses the same opening value as setURLPlay, so its first reported state is handled as
    // an opening.
    playState = 7;
    for (PlayObject *player : qAsConst(players))
        player->replay();
}

void ZemkoView::cleanPlayer()
{
    for (PlayObject *player : qAsConst(players))
        player->release();
}

// Callers pass the slider's millisecond values, and every player gets the same target.
void ZemkoView::seek(int seconds)
{
    for (PlayObject *player : qAsConst(players))
        player->seek(seconds);
}

void ZemkoView::setSpeed(double speed)
{
    for (PlayObject *player : qAsConst(players))
        player->setRate(speed);
}

double ZemkoView::getSpeed()
{
    // Channel 0's rate stands for all channels, since setSpeed sets every player alike.
    return players.first()->rate();
}

void ZemkoView::setVolume(int value)
{
    // Only channel 0's volume is set; applyAudio does the same.
    players.first()->setVolume(value);
}

int ZemkoView::getVolume()
{
    return players.first()->volume();
}

void ZemkoView::resizeButtonIcons(int typeSize, int playSize)
{
    Q_UNUSED(typeSize)
    Q_UNUSED(playSize)
}

void ZemkoView::sliderPressed()
{
    qDebug() << "111111111111111111111";
    // sliderHeld stops position updates from moving the slider until the release.
    sliderHeld = true;
    pause();
}

void ZemkoView::sliderReleased()
{
    sliderHeld = false;
    // A pending frame-step position is dropped, so the position after the seek is shown.
    frameStepper->forgetPosition();
    qDebug() << "seekUser:" << ui->slider->value();
    seek(PlaybackRules::seekTarget(ui->slider->value(), ui->slider->maximum()));
    // A release never restarts an ended recording; the play button does that through replay.
    if (playState != PlayObjectState::Ended)
        play();
}

void ZemkoView::on_slider_sliderMoved(int position)
{
    // Dragging only changes what is shown; the seek happens at the release.
    updateDurationInfo(position);
}

void ZemkoView::on_playButton_clicked()
{
    // The click has already toggled the button, so checked means the user asked to play.
    if (ui->playButton->isChecked()) {
        // An ended recording starts again from a cleared display, in the opening state, through
        // replay.
        if (playState == PlayObjectState::Ended) {
            setClearShowTime();
            playState = 7;
            for (PlayObject *player : qAsConst(players))
                player->replay();
            qDebug().noquote() << "点击后需要播放2";
        } else {
            qDebug().noquote() << "点击后需要播放1";
            play();
        }
        qDebug().noquote() << "点击后需要播放";
    } else {
        pause();
        qDebug().noquote() << "点击后需要暂停";
    }
}

void ZemkoView::on_nextButton_clicked()
{
    stepRow(1);
}

void ZemkoView::on_previousButton_clicked()
{
    stepRow(-1);
}

void ZemkoView::stepRow(int step)
{
    const QModelIndexList selected = ui->listRowView->selectionModel()->selectedRows();
    // Without a selected row there is nothing to step from.
    if (selected.isEmpty())
        return;
    // By recording: the other channel files of the playing one are skipped.
    const int row = fileModel->recordingRow(fileModel->entryAt(selected.first()).path, step);
    // A negative row means the first or last recording has been reached; nothing changes.
    if (row < 0) {
        qDebug().noquote() << (step > 0 ? "需要提示，已经是最后一个了"
                                        : "需要提示，已经是第一个了");
        return;
    }
    const QModelIndex index = fileModel->index(row, 0);
    ui->listRowView->setCurrentIndex(index);
    // The row is also added to the selection, which postDeletRow and stepRow read.
    ui->listRowView->selectionModel()->select(index, QItemSelectionModel::Select);
    on_listRowView_clicked(index);
}

void ZemkoView::on_previousFrameButton_clicked()
{
    // The stepper returns the new position in ms, and it is shown at once.
    updateDurationInfo(frameStepper->previous(ui->slider->value(), durationMs));
}

void ZemkoView::on_nextFrameButton_clicked()
{
    updateDurationInfo(frameStepper->next(ui->slider->value(), durationMs));
}

// ---- snapshot and save-as ----

void ZemkoView::on_cutImage_clicked()
{
    changePassButtonState();
    // Playback pauses before the folder check, so the snapshot is taken of a still picture.
    pause();
    const QString folder = settingsValue(QStringLiteral("saveFilePath"));
    // Without an existing save folder the user is sent to the settings instead.
    if (folder.isEmpty() || !pathExists(folder)) {
        HudView *hud = showHint(tr("cutVideoImage_Title"), tr("cutVideoImage_content_setSavePath"),
                                0, QStringLiteral("savePathAction"));
        hud->setConfirmText(tr("jumpPage_Set"));
        return;
    }
    // The snapshot reports later; the QPointer drops the result if the window is gone by then.
    QPointer<ZemkoView> window(this);
    players.first()->takeSnapshot([window](bool success, const QString &path) {
        if (window)
            window->showSnapshotResult(success, path);
    });
}

void ZemkoView::showSnapshotResult(bool success, const QString &path)
{
    if (!success) {
        showHint(tr("cutVideoImage_Title"), tr("cutVideoImage_content_Fail"), 1, QString());
        return;
    }
    HudView *hud
        = showHint(tr("cutVideoImage_Title"), tr("cutVideoImage_content_succeed"), 0, path);
    hud->setConfirmText(tr("goto_See"));
}

QString ZemkoView::chooseCopyFolder(const QString &startDirectory)
{
    // The folder dialog has no parent window.
    return QFileDialog::getExistingDirectory(nullptr, QString(), startDirectory,
                                             QFileDialog::ShowDirsOnly);
}

void ZemkoView::on_saveButton_clicked()
{
    changePassButtonState();
    // A channel counts only when it is not idle and its media path has at least 6 characters.
    const bool anyFile = std::any_of(players.cbegin(), players.cend(), [](PlayObject *player) {
        return !player->isIdle() && player->mediaPath().size() >= 6;
    });
    if (!anyFile)
        return;
    pause();
    const QString chosen = chooseCopyFolder(settingsValue(QStringLiteral("saveFileCopyPath")));
    if (chosen.isEmpty())
        return;
    // The chosen folder is remembered as the start of the next copy dialog.
    settingsValue(QStringLiteral("saveFileCopyPath"), chosen, true);
    qDebug().noquote() << "另存为路径 URL:" << chosen;
    copyFiles(chosen, players);
}

void ZemkoView::copyFiles(QString selectedPath, QList<PlayObject *> playerArray)
{
    QStringList sources;
    // Only non-idle players contribute their files to the copy.
    for (PlayObject *player : qAsConst(playerArray)) {
        if (!player->isIdle())
            sources << player->mediaPath();
    }
    CopyProgress::run(sources, selectedPath);
}

// ---- transport pop-ups ----

CustomView *ZemkoView::toolOverlay()
{
    auto *overlay = new CustomView(this);
    // The overlay covers the whole window and hosts one pop-up at a time.
    overlay->setGeometry(0, 0, width(), height());
    return overlay;
}

void ZemkoView::showToolHud(QWidget *hud, QWidget *button, bool centred)
{
    auto *overlay = qobject_cast<CustomView *>(hud->parentWidget());
    // The pop-up's left edge lines up with the button, or it is centred over it: a 50 px pop-up
    // over a 30 px button starts 10 px to the left of the button.
    const int x = button->mapTo(this, QPoint(0, 0)).x()
        - (centred ? (hud->width() - button->width()) / 2 : 0);
    // In full screen the pop-up sits 5 px above the tool bar; otherwise 5 px above messageView.
    const int y = isFullScreen()
        ? frameGeometry().bottom() - ui->PlayTool->height() - hud->height() - 5
        : height() - ui->messageView->height() - hud->height() - 5;
    hud->move(x, y);
    overlay->setContentWidget(hud);
    overlay->show();
}

void ZemkoView::on_playSpeedButton_clicked()
{
    CustomView *overlay = toolOverlay();
    auto *hud = new ToolHud(1, PlaybackRules::speedHudValue(getSpeed()), overlay);
    hud->setFixedSize(50, 120);
    connect(hud, &ToolHud::postChange, this, [this, overlay](int value) {
        const double rate = PlaybackRules::speedForChoice(value);
        // A choice that maps to a rate of 0 or less changes nothing, but the pop-up still closes.
        if (rate > 0) {
            setSpeed(rate);
            ui->playSpeedButton->setText(PlaybackRules::speedCaption(value));
        }
        overlay->close();
    });
    // Closing the overlay in any way unchecks the speed button.
    connect(overlay, &CustomView::hudClosed, this,
            [this] { ui->playSpeedButton->setChecked(false); });
    showToolHud(hud, ui->playSpeedButton, true);
}

void ZemkoView::on_soundButton_clicked()
{
    // A click only flips mute; the stored level stays as it was.
    AppManager::instance()->setMuted(!AppManager::instance()->muted());
    applyAudio();
}

void ZemkoView::showVolumeHud()
{
    CustomView *overlay = toolOverlay();
    auto *hud = new ToolHud(0, AppManager::instance()->volume(), overlay);
    hud->setFixedSize(ui->soundButton->width(), 120);
    hud->setSliderName(ui->soundButton->accessibleName());
    connect(hud, &ToolHud::hudClosed, overlay, &QDialog::close);
    connect(hud, &ToolHud::postChange, this, &ZemkoView::changeVolume);
    showToolHud(hud, ui->soundButton, false);
}

void ZemkoView::changeVolume(int volume)
{
    AppManager::instance()->setVolume(volume);
    // Setting a volume always unmutes.
    AppManager::instance()->setMuted(false);
    applyAudio();
}

void ZemkoView::applyAudio()
{
    const AppManager *manager = AppManager::instance();
    // The level is kept while muted, so unmuting returns to it.
    players.first()->setVolume(manager->volume());
    // While muted the player is given -1 after the level.
    if (manager->muted())
        players.first()->setVolume(-1);
    // The icon shows silence for mute and also for a level of 0.
    const bool silent = manager->muted() || manager->volume() == 0;
    ui->soundButton->setIcon(QIcon(silent ? QStringLiteral(":/Resources/soundOFF.png")
                                          : QStringLiteral(":/Resources/soundOn.png")));
}

void ZemkoView::createKeys()
{
    auto *keys = new PlayerKeys(this);
    connect(keys, &PlayerKeys::triggered, this, &ZemkoView::keyAction);
    // The full-screen bar watches the render view, the tool bar and every channel view.
    fullScreenBar = new FullScreenBar(ui->PlayTool, ui->RenderView, this);
    fullScreenBar->watch(ui->RenderView);
    fullScreenBar->watch(ui->PlayTool);
    const QList<VideoRender *> views = ui->RenderView->views();
    for (VideoRender *view : views) {
        // A double click on any channel view is reported through PlayerKeys.
        keys->watchDoubleClicks(view);
        fullScreenBar->watch(view);
    }
    // A click mutes; the volume slider is on the right button.
    ui->soundButton->setContextMenuPolicy(Qt::CustomContextMenu);
    // The right button opens the volume pop-up, since a left click mutes.
    connect(ui->soundButton, &QWidget::customContextMenuRequested, this, &ZemkoView::showVolumeHud);
    showKeysInToolTips();
}

void ZemkoView::showKeysInToolTips()
{
    // Key texts are appended to the current tooltip, which is why changeEvent resets the texts
    // before calling this again.
    const auto hint = [](QWidget *widget, const QString &keys) {
        widget->setToolTip(PlayerKeys::withKeys(widget->toolTip(), keys));
    };
    const auto keys = [](std::initializer_list<PlayerKeys::Action> actions) {
        QStringList texts;
        for (PlayerKeys::Action action : actions)
            texts << PlayerKeys::keyText(action);
        return texts.join(QStringLiteral(", "));
    };
    // Space is named on its own because eventFilter handles it, not PlayerKeys.
    hint(ui->playButton, QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText));
    hint(ui->previousButton, keys({PlayerKeys::PreviousRecording}));
    hint(ui->nextButton, keys({PlayerKeys::NextRecording}));
    hint(ui->previousFrameButton, keys({PlayerKeys::PreviousFrame}));
    hint(ui->nextFrameButton, keys({PlayerKeys::NextFrame}));
    hint(ui->fullButton, keys({PlayerKeys::ToggleFullScreen}));
    hint(ui->playSpeedButton, keys({PlayerKeys::SlowerSpeed, PlayerKeys::FasterSpeed}));
    hint(ui->soundButton,
         keys({PlayerKeys::ToggleMute, PlayerKeys::VolumeUp, PlayerKeys::VolumeDown}));
    ui->slider->setToolTip(PlayerKeys::withKeys(
        PlayerKeys::richToolTip(tr("跳转")),
        keys({PlayerKeys::SeekBack, PlayerKeys::SeekForward, PlayerKeys::SeekBackLong,
              PlayerKeys::SeekForwardLong, PlayerKeys::ToStart, PlayerKeys::ToEnd,
              PlayerKeys::SetClipIn, PlayerKeys::SetClipOut, PlayerKeys::ClearClipPoints})));
}

void ZemkoView::keyAction(PlayerKeys::Action action)
{
    // A key does what its control does, and only while the controls are on.
    if (!ui->playButton->isEnabled())
        return;
    switch (action) {
    case PlayerKeys::VolumeUp:
    case PlayerKeys::VolumeDown:
        // volumeAfter computes the new level from the current one, and changeVolume then unmutes.
        changeVolume(PlayerKeys::volumeAfter(action, AppManager::instance()->volume()));
        break;
    case PlayerKeys::ToggleMute:
        on_soundButton_clicked();
        break;
    case PlayerKeys::ToggleFullScreen:
        // click() runs the button's handler and toggles its checked state as a mouse click does.
        ui->fullButton->click();
        break;
    case PlayerKeys::PreviousFrame:
        on_previousFrameButton_clicked();
        break;
    case PlayerKeys::NextFrame:
        on_nextFrameButton_clicked();
        break;
    case PlayerKeys::PreviousRecording:
        on_previousButton_clicked();
        break;
    case PlayerKeys::NextRecording:
        on_nextButton_clicked();
        break;
    case PlayerKeys::SetClipIn:
        // The clip points use the slider's current value in ms.
        clipExport->setInPoint(ui->slider->value());
        break;
    case PlayerKeys::SetClipOut:
        clipExport->setOutPoint(ui->slider->value());
        break;
    case PlayerKeys::ClearClipPoints:
        clipExport->clearPoints();
        break;
    case PlayerKeys::SlowerSpeed:
    case PlayerKeys::FasterSpeed: {
        // The next speed choice is derived from the current rate, and the caption follows that
        // choice.
        const int choice = PlayerKeys::speedChoiceAfter(action, getSpeed());
        setSpeed(PlaybackRules::speedForChoice(choice));
        ui->playSpeedButton->setText(PlaybackRules::speedCaption(choice));
        break;
    }
    default: {
        // Every other action is a seek. The frame stepper forgets its position first, so the new
        // position is shown.
        const qint64 target = PlayerKeys::seekTarget(action, ui->slider->value(), durationMs);
        frameStepper->forgetPosition();
        seek(int(target));
        updateDurationInfo(target);
        break;
    }
    }
}

void ZemkoView::on_zoomButton_clicked()
{
    CustomView *overlay = toolOverlay();
    auto *hud = new ToolHud(0, ui->RenderView->zoomLevel(), overlay);
    hud->setFixedSize(ui->zoomButton->width(), 120);
    hud->setSliderName(ui->zoomButton->accessibleName());
    connect(hud, &ToolHud::hudClosed, this, [this, overlay] {
        // Focus goes back to the window when the zoom pop-up closes.
        setFocus();
        overlay->close();
    });
    connect(hud, &ToolHud::postChange, this,
            [this](int level) { ui->RenderView->applyZoomLevel(level); });
    showToolHud(hud, ui->zoomButton, false);
}

void ZemkoView::on_ChangeRenderView_clicked()
{
    changePassButtonState();
    // The index advances even with one channel, but the view changes only when there are several.
    layoutIndex = PlaybackRules::nextLayoutIndex(layoutIndex, channelCount);
    if (channelCount > 1)
        ui->RenderView->showChannel(channelCount, layoutIndex);
}

void ZemkoView::changePlayMode()
{
    // Only while the logo is hidden is the current recording opened again under the new play mode,
    // with its siblings looked up by the normalized current name.
    if (logoWidget->isHidden())
        setURLPlay(fileModel->siblingFiles(currentPath, normalizeChannelName(currentName)));
}

// ---- settings and help ----

void ZemkoView::on_SetAction_clicked()
{
    changePassButtonState();
    HudView *hud = showHint(QString(), QString(), 2, QString());
    connect(hud, &HudView::postMapTypeChange, this, [this](int type) {
        // The restart prompt opens 100 ms later, not from inside the settings hud's signal.
        QTimer::singleShot(100, this, [this, type] { showMapRestartPrompt(type); });
    });
}

void ZemkoView::showMapRestartPrompt(int type)
{
    HudView *hud = showHint(tr("select_Map", "选择地图"),
                            tr("selectMap_Need_closePlayer", "切换地图需重启播放器生效"), 0,
                            QStringLiteral("mapAction"));
    hud->setConfirmText(tr("OK", "确定"));
    // The prompt carries the chosen map type, so its confirmation knows which map was picked.
    hud->setMapChoice(type);
}

void ZemkoView::on_HelpAction_clicked()
{
    changePassButtonState();
    // The window stays disabled until the help menu emits hudClosed.
    setEnabled(false);
    auto *menu = new AboutView(nullptr, ui->HelpAction);
    connect(menu, &AboutView::postTopButton, this, [this](int item) {
        // Only item 4 opens the about text, 100 ms later.
        if (item == 4)
            QTimer::singleShot(100, this, &ZemkoView::showAbout);
    });
    connect(menu, &AboutView::pageNotOpened, this, &ZemkoView::showLinkFailedNotice);
    connect(menu, &AboutView::hudClosed, this, [this] {
        setEnabled(true);
        ui->HelpAction->setChecked(false);
    });
    menu->show();
}

void ZemkoView::showAbout()
{
    // The title carries the version from AppManager after a " V".
    const QString title
        = tr("ZEMKO_Apbout_Player") + QStringLiteral("  V") + AppManager::instance()->version();
    // The maker's name and addresses are set at build time, not translated.
    const QString rights = QStringLiteral("© %1 %2. ")
                               .arg(QDate::currentDate().year())
                               .arg(QString::fromUtf8(ProductLinks::rightsHolder))
        + tr("aboutTextContent2");
    const QString site
        = tr("aboutTextContent3") + QLatin1Char(' ') + QString::fromUtf8(ProductLinks::homeUrl);
    const QString support = tr("aboutTextContent4") + QLatin1Char(' ')
        + QString::fromUtf8(ProductLinks::supportEmail);
    // The parts are joined with HTML line breaks, so the hint shows them as rich text.
    const QString text = QStringLiteral("%1<br><br>%2<br>%3<br>%4")
                             .arg(tr("aboutTextContent1"), rights, site, support);
    showHint(title, text, 3, QString());
}

void ZemkoView::showLinkFailedNotice(const QString &address)
{
    // The address is escaped because it is placed into text that carries an HTML line break.
    showHint(tr("Tips"), tr("openLink_Failed") + QStringLiteral("<br>") + address.toHtmlEscaped(),
             1, QString());
}
