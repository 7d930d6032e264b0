#pragma once

#include "ColourMatrix.h"
#include "PlayObjectState.h"
#include "VideoDataPSL.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class PictureConverter;
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_event_manager_t;
struct libvlc_event_t;

// One playback channel: a libvlc player that decodes into our own buffers and
// hands every picture to a video view as a queued updateTexture2D, or, with a
// picture converter (the raster path), converts it on libvlc's video thread
// for the view and tells it with a queued pictureConverted. Either comes at
// the moment the picture is due, not when libvlc copied it.
//
// Threads: all public functions run on the GUI thread. libvlc calls the static
// callbacks on its own threads; they touch only the frame buffers (under the
// frame mutex) and atomics, and talk to the GUI through queued signals.
// Teardown (release() or the destructor): detach the events, remove the video
// callbacks, stop the player (which joins libvlc's decoder and video threads),
// then free it; after that no libvlc thread can reach this object.
class PlayObject : public QObject
{
    Q_OBJECT
public:
    // Answers the picture size of a file (from the record store or the media
    // probe); an invalid size when it is unknown.
    using SizeProvider = std::function<QSize(const QString &path)>;
    // Answers the folder snapshots are written to.
    using FolderProvider = std::function<QString()>;

    // parent is ignored: channels live without a parent as long as the main
    // window. extraVlcArguments are added to the instance arguments, e.g.
    // quietVlcArguments() where there is no sound server.
    PlayObject(QObject *parent, int channelIndex,
               const QStringList &extraVlcArguments = QStringList());
    ~PlayObject() override;

    // "--quiet" and the dummy audio output: for test machines and CI.
    static QStringList quietVlcArguments();
    // Now, in microseconds of the monotonic clock timeReported uses.
    static qint64 clockMicroseconds();

    void setSizeProvider(SizeProvider provider);
    void setSnapshotFolderProvider(FolderProvider provider);
    // From then on each picture is converted on libvlc's video thread for
    // the view that made the converter (the raster path), and announced by
    // pictureConverted instead of being handed on by updateTexture2D.
    void setPictureConverter(std::shared_ptr<PictureConverter> converter);

    // Whether the media set next plays beside other channels. Then each
    // decodes with one thread (they share the cores anyway, and every frame
    // thread keeps pictures of its own) and reads 200 ms ahead instead of
    // libvlc's second: its decoder keeps about as many pictures decoded
    // ahead as that time holds (3 MB each at 1080p). Three 1080p30 channels
    // with the map, 1600x900: 431 MB peak -> 405 (one thread) -> 397
    // (300 ms) -> 370 (200 ms), still 99.5 % shown; 150 ms would save only
    // 10 MB more and leave less slack for a slow card. A 1440p60 HEVC front
    // beside a 1080p rear shows 99 % throughout.
    void setSeveralChannels(bool several);
    void setIdle(bool idle);
    bool isIdle() const { return m_idle; }
    void setMedia(const QString &path);
    QString mediaPath() const { return m_mediaPath; }
    void play();
    void pause();
    void replay();
    void seek(int ms);
    void setRate(double rate);
    double rate() const;
    void setVolume(int volume);
    int volume() const;
    bool isMuted() const;
    void stop();
    // Pauses and shows the picture that covers ms, for frame stepping: a
    // precise seek to the middle of that frame (frameMs long), since a paused
    // seek to a frame's very start may land on the frame before. libvlc's
    // next-frame step is not used: after a paused seek it may not move. The
    // time libvlc reports is not updated by either, so the caller keeps the
    // position.
    void showFrameAt(qint64 ms, int frameMs);
    // The current playback time in milliseconds; -1 without a media.
    qint64 time() const;
    // The state libvlc reported last.
    PlayObjectState state() const { return m_lastState; }
    void release();
    bool hasPlayer() const { return m_player != nullptr; }
    void takeSnapshot(const std::function<void(bool success, const QString &path)> &callback);

    // The size negotiated with libvlc for the current media (0 x 0 before).
    QSize videoSize() const;
    // Pictures decoded into our buffers, and those not handed on because the
    // GUI thread had not yet taken the previous ones.
    quint64 framesDecoded() const { return m_framesDecoded; }
    quint64 framesSkipped() const { return m_framesSkipped; }

signals:
    void stateChanged(PlayObjectState state);
    void durationChanged(qint64 duration);
    void positionChanged(qint64 progress);
    // Each time libvlc reports the playback time: the time, and when it came
    // in microseconds of a monotonic clock shared by all channels (queued
    // from a libvlc thread).
    void timeReported(qint64 mediaMs, qint64 wallUs);
    // Play, pause, a seek, a rate or another media was asked for: the time
    // reported before lies on another clock (sent on the GUI thread).
    void clockChanged();
    void displayErrorMessage();
    // Once per media, when its first picture has been decoded (queued from
    // libvlc's video thread).
    void firstPicture();
    void updateTexture2D(VideoDataPSL data);
    void pictureConverted(int width, int height);
    // A picture was decoded but not handed on: the view had not yet shown
    // the one before (queued from libvlc's video thread). Tells the repaint
    // pacing the channel's true cadence.
    void pictureSkipped();
    void initTexture(int width, int height, float rate);
    void cleanLayer();

private:
    struct InstanceDeleter
    {
        void operator()(libvlc_instance_t *instance) const;
    };
    struct PlayerDeleter
    {
        void operator()(libvlc_media_player_t *player) const;
    };

    static void libvlcEventChange(const libvlc_event_t *event, void *userData);
    static void *lock_callback(void *opaque, void **p_pixels);
    static void unlock_callback(void *opaque, void *id, void *const *p_pixels);
    static void display_callback(void *opaque, void *id);
    static unsigned videoFrameFormatCallback(void **opaque, char *chroma, unsigned *width,
                                             unsigned *height, unsigned *pitches, unsigned *lines);
    static void videoFrameCleanBack(void *opaque);

    void attachEvents(bool attach);
    void handleEvent(const libvlc_event_t *event);
    unsigned negotiateFormat(char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                             unsigned *lines);
    void *lockFrame(void **pixels);
    void prepareFrame(void *frame);
    void showFrame(void *frame);
    void restartCurrentMedia();
    bool controllable() const;

    bool m_idle = false;
    bool m_severalChannels = false;
    QString m_mediaPath;
    SizeProvider m_sizeProvider;
    FolderProvider m_snapshotFolderProvider;

    // Guards the plane buffers between lock and unlock callbacks. The
    // planes take the pictures no pool set is free for.
    QMutex m_frameMutex;
    QByteArray m_planes[3];
    std::atomic<int> m_videoWidth {0};
    std::atomic<int> m_videoHeight {0};
    std::atomic<bool> m_fullRange {false};
    std::atomic<ColourMatrix::Standard> m_matrix {ColourMatrix::Bt601};
    // The file of the media set last, for the video thread's probe of its
    // colour matrix; under the frame mutex.
    QString m_openedPath;
    // The size the store or the probe announced, for media where libvlc
    // cannot tell the visible size (MPEG-TS).
    std::atomic<int> m_knownWidth {0};
    std::atomic<int> m_knownHeight {0};
    std::atomic<PlayObjectState> m_lastState {Ready};
    // Set on the GUI thread, used on the video thread; under the frame mutex.
    std::shared_ptr<PictureConverter> m_converter;

    // Plane sets libvlc copies pictures into and the view is handed, reused
    // once no queued signal and no view holds them any more: one copy and no
    // 3 MB allocation per picture, and at most this many pictures in flight.
    // Never filled on the raster path. The planes are used on libvlc's
    // video thread only; inUse is what
    // the threads share: the last copy of a frame clears it (release) after its
    // holder's last read, the video thread tests it (acquire) before it
    // writes into the planes again. Shared, since frames outlive the channel.
    struct FrameSet
    {
        std::array<QByteArray, 3> planes;
        std::shared_ptr<std::atomic<bool>> inUse = std::make_shared<std::atomic<bool>>(false);
    };
    static constexpr int kFramePoolSize = 4;
    std::array<FrameSet, kFramePoolSize> m_framePool;
    // The set of the picture prepared and not yet shown; under the frame
    // mutex.
    FrameSet *m_preparedSet = nullptr;
    std::atomic<quint64> m_framesDecoded {0};
    std::atomic<bool> m_awaitingPicture {false};
    std::atomic<quint64> m_framesSkipped {0};

    // Declared in this order so the player goes before the instance.
    std::unique_ptr<libvlc_instance_t, InstanceDeleter> m_instance;
    std::unique_ptr<libvlc_media_player_t, PlayerDeleter> m_player;
    libvlc_event_manager_t *m_eventManager = nullptr;
};
