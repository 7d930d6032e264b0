#include "PlayObject.h"

#include "AvInput.h"
#include "PictureConverter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <vlc/vlc.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr libvlc_event_e kPlayerEvents[] = {
    libvlc_MediaPlayerTimeChanged,     libvlc_MediaPlayerPositionChanged,
    libvlc_MediaPlayerLengthChanged,   libvlc_MediaPlayerMediaChanged,
    libvlc_MediaPlayerPlaying,         libvlc_MediaPlayerPaused,
    libvlc_MediaPlayerStopped,         libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerSeekableChanged, libvlc_MediaPlayerEndReached,
};

struct MediaDeleter
{
    void operator()(libvlc_media_t *media) const { libvlc_media_release(media); }
};
using MediaPtr = std::unique_ptr<libvlc_media_t, MediaDeleter>;

// Hardware decoding is requested on every platform; libvlc falls back to
// software decoding by itself when the request cannot be met.
const char *hardwareDecodingOption()
{
#ifdef Q_OS_WIN
    return "avcodec-hw=d3d11va";
#else
    return "avcodec-hw=any";
#endif
}

constexpr int kScalerReadSlack = 64;

PlayObject *self(void *opaque)
{
    return static_cast<PlayObject *>(opaque);
}

// The matrix the file's first video stream declares (AVColorSpace):
// libvlc 3 tells no colour space to a program that takes the pictures. A
// stream declares it in its sequence header, which libavformat reads by
// decoding the first picture: with one thread, so that three channels opening
// at once do not each hold a frame-threaded 1080p decoder.
int declaredColourSpace(const QString &path)
{
    AVFormatContext *raw = nullptr;
    if (avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return AVCOL_SPC_UNSPECIFIED;
    const AvInput input(raw);
    std::vector<AVDictionary *> options(input->nb_streams, nullptr);
    for (AVDictionary *&streamOptions : options)
        av_dict_set(&streamOptions, "threads", "1", 0);
    const int found = avformat_find_stream_info(input.get(), options.data());
    for (AVDictionary *&streamOptions : options)
        av_dict_free(&streamOptions);
    if (found < 0)
        return AVCOL_SPC_UNSPECIFIED;
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0)
        return AVCOL_SPC_UNSPECIFIED;
    return input->streams[stream]->codecpar->color_space;
}

QString vlcError()
{
    const char *message = libvlc_errmsg();
    return message ? QString::fromUtf8(message) : QString();
}

} // namespace

void PlayObject::InstanceDeleter::operator()(libvlc_instance_t *instance) const
{
    libvlc_release(instance);
}

void PlayObject::PlayerDeleter::operator()(libvlc_media_player_t *player) const
{
    libvlc_media_player_release(player);
}

PlayObject::PlayObject(QObject *parent, int channelIndex, const QStringList &extraVlcArguments)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
    qRegisterMetaType<PlayObjectState>("PlayObjectState");
    qRegisterMetaType<VideoDataPSL>("VideoDataPSL");
    qDebug().noquote() << "使用vlc播放";

    QStringList arguments;
    if (channelIndex == 0)
        arguments << QStringLiteral("--no-snapshot-preview") << QStringLiteral("--no-osd");
    else
        arguments << QStringLiteral("--no-audio");
    arguments << extraVlcArguments;
    std::vector<QByteArray> encoded;
    std::vector<const char *> argv;
    for (const QString &argument : qAsConst(arguments))
        encoded.push_back(argument.toUtf8());
    for (const QByteArray &argument : encoded)
        argv.push_back(argument.constData());

    m_instance.reset(libvlc_new(int(argv.size()), argv.data()));
    if (!m_instance) {
        qDebug().noquote() << "libvlc_new failed:" << vlcError();
        return;
    }
    m_player.reset(libvlc_media_player_new(m_instance.get()));
    if (!m_player) {
        qDebug().noquote() << "libvlc_media_player_new failed:" << vlcError();
        return;
    }
    m_eventManager = libvlc_media_player_event_manager(m_player.get());
    attachEvents(true);
    libvlc_video_set_format_callbacks(m_player.get(), &PlayObject::videoFrameFormatCallback,
                                      &PlayObject::videoFrameCleanBack);
    libvlc_video_set_callbacks(m_player.get(), &PlayObject::lock_callback,
                               &PlayObject::unlock_callback, &PlayObject::display_callback, this);
    libvlc_video_set_mouse_input(m_player.get(), 0);
    libvlc_video_set_key_input(m_player.get(), 0);
}

PlayObject::~PlayObject()
{
    qDebug().noquote() << "PlayObject close--------------------" << this;
    // libvlc's threads hold this object as their opaque pointer: they must be
    // stopped before it goes.
    release();
}

QStringList PlayObject::quietVlcArguments()
{
    return {QStringLiteral("--quiet"), QStringLiteral("--aout=adummy")};
}

qint64 PlayObject::clockMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PlayObject::setSizeProvider(SizeProvider provider)
{
    m_sizeProvider = std::move(provider);
}

void PlayObject::setSnapshotFolderProvider(FolderProvider provider)
{
    m_snapshotFolderProvider = std::move(provider);
}

void PlayObject::setPictureConverter(std::shared_ptr<PictureConverter> converter)
{
    QMutexLocker locker(&m_frameMutex);
    m_converter = std::move(converter);
}

void PlayObject::attachEvents(bool attach)
{
    if (!m_eventManager)
        return;
    for (libvlc_event_e type : kPlayerEvents) {
        if (attach)
            libvlc_event_attach(m_eventManager, type, &PlayObject::libvlcEventChange, this);
        else
            libvlc_event_detach(m_eventManager, type, &PlayObject::libvlcEventChange, this);
    }
}

bool PlayObject::controllable() const
{
    return !m_idle && m_player;
}

void PlayObject::setSeveralChannels(bool several)
{
    m_severalChannels = several;
}

void PlayObject::setIdle(bool idle)
{
    m_idle = idle;
}

void PlayObject::setMedia(const QString &path)
{
    m_mediaPath = path;
    {
        QMutexLocker locker(&m_frameMutex);
        m_openedPath = path;
    }
    if (!m_player) {
        qDebug().noquote() << "setMedia without a player:" << path;
        return;
    }
    MediaPtr media(libvlc_media_new_path(m_instance.get(),
                                         QDir::toNativeSeparators(path).toUtf8().constData()));
    if (!media) {
        qDebug().noquote() << "libvlc_media_new_path failed:" << path << vlcError();
        return;
    }
    libvlc_media_add_option(media.get(), hardwareDecodingOption());
    libvlc_media_add_option(media.get(), "--no-xlib");
    if (m_severalChannels) {
        libvlc_media_add_option(media.get(), ":avcodec-threads=1");
        libvlc_media_add_option(media.get(), ":file-caching=200");
    }
    libvlc_media_player_set_media(m_player.get(), media.get());
    media.reset();

    const QSize size = m_sizeProvider ? m_sizeProvider(path) : QSize();
    const int width = qMax(0, size.width());
    const int height = qMax(0, size.height());
    m_knownWidth = width;
    m_knownHeight = height;
    m_lastState = Ready;
    m_awaitingPicture = true;
    emit clockChanged();
    // Sent synchronously so a directly connected view is sized before libvlc
    // can deliver the first picture.
    emit initTexture(width, height, 1.0f);

    if (!m_idle)
        libvlc_media_player_play(m_player.get());
}

void PlayObject::play()
{
    if (!controllable())
        return;
    emit clockChanged();
    libvlc_media_player_play(m_player.get());
}

void PlayObject::pause()
{
    if (!controllable() || libvlc_media_player_get_state(m_player.get()) != libvlc_Playing)
        return;
    emit clockChanged();
    libvlc_media_player_set_pause(m_player.get(), 1);
}

void PlayObject::restartCurrentMedia()
{
    MediaPtr media(libvlc_media_player_get_media(m_player.get()));
    if (!media)
        return;
    libvlc_media_player_set_media(m_player.get(), media.get());
    libvlc_media_player_play(m_player.get());
}

void PlayObject::replay()
{
    if (!controllable())
        return;
    emit clockChanged();
    restartCurrentMedia();
}

void PlayObject::seek(int ms)
{
    if (!controllable())
        return;
    emit clockChanged();
    const libvlc_state_t state = libvlc_media_player_get_state(m_player.get());
    if (state == libvlc_Stopped || state == libvlc_Ended)
        restartCurrentMedia();
    libvlc_media_player_set_time(m_player.get(), ms);
}

void PlayObject::setRate(double rate)
{
    if (!controllable())
        return;
    emit clockChanged();
    libvlc_media_player_set_rate(m_player.get(), float(rate));
}

double PlayObject::rate() const
{
    return m_player ? double(libvlc_media_player_get_rate(m_player.get())) : 1.0;
}

void PlayObject::setVolume(int volume)
{
    if (!controllable())
        return;
    if (volume < 0) {
        libvlc_audio_set_mute(m_player.get(), 1);
        return;
    }
    libvlc_audio_set_mute(m_player.get(), 0);
    libvlc_audio_set_volume(m_player.get(), volume);
}

int PlayObject::volume() const
{
    return m_player ? libvlc_audio_get_volume(m_player.get()) : -1;
}

bool PlayObject::isMuted() const
{
    return m_player && libvlc_audio_get_mute(m_player.get()) == 1;
}

void PlayObject::stop()
{
    if (!controllable())
        return;
    emit clockChanged();
    libvlc_media_player_stop(m_player.get());
}

void PlayObject::showFrameAt(qint64 ms, int frameMs)
{
    if (!controllable())
        return;
    pause();
    libvlc_media_player_set_time(m_player.get(), std::max<qint64>(0, ms) + frameMs / 2);
}

qint64 PlayObject::time() const
{
    return m_player ? libvlc_media_player_get_time(m_player.get()) : -1;
}

void PlayObject::release()
{
    if (!m_player)
        return;
    emit cleanLayer();
    // Order matters: once the events are detached no event callback is
    // running or will run; stopping joins the decoder and video threads, so
    // no picture callback can follow; only then is the player freed.
    attachEvents(false);
    m_eventManager = nullptr;
    libvlc_media_player_set_xwindow(m_player.get(), 0);
    libvlc_video_set_format_callbacks(m_player.get(), nullptr, nullptr);
    libvlc_video_set_callbacks(m_player.get(), nullptr, nullptr, nullptr, nullptr);
    libvlc_media_player_stop(m_player.get());
    m_player.reset();
    qDebug().noquote() << "销毁vlc";
}

QSize PlayObject::videoSize() const
{
    return QSize(m_videoWidth, m_videoHeight);
}

void PlayObject::takeSnapshot(const std::function<void(bool, const QString &)> &callback)
{
    if (m_mediaPath.isEmpty())
        return;
    const QString fileName = QFileInfo(m_mediaPath).baseName() + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(QStringLiteral("hhmmsszzz"))
        + QStringLiteral(".png");
    const QString folder = m_snapshotFolderProvider ? m_snapshotFolderProvider() : QString();
    const QString path = folder + QLatin1Char('/') + fileName;
    qDebug().noquote() << "截图文件地址::" << path;
    if (folder.isEmpty() || !m_player) {
        qDebug().noquote() << "snapshot refused: no folder or no player";
        if (callback)
            callback(false, path);
        return;
    }
    const int result = libvlc_video_take_snapshot(
        m_player.get(), 0, QDir::toNativeSeparators(path).toUtf8().constData(),
        unsigned(m_videoWidth.load()), unsigned(m_videoHeight.load()));
    if (callback)
        callback(result >= 0, path);
}

void PlayObject::libvlcEventChange(const libvlc_event_t *event, void *userData)
{
    self(userData)->handleEvent(event);
}

// Runs on a libvlc thread while libvlc holds its event lock. It reads only
// what the event carries: calling back into the player from here can
// deadlock against a stop on the GUI thread.
void PlayObject::handleEvent(const libvlc_event_t *event)
{
    switch (event->type) {
    case libvlc_MediaPlayerMediaChanged:
        qDebug().noquote() << "libvlcEventChange :libvlc_MediaPlayerMediaChanged";
        break;
    case libvlc_MediaPlayerPlaying:
        qDebug().noquote() << "libvlcEventChange :playing_" << this;
        m_lastState = Playing;
        emit stateChanged(Playing);
        break;
    case libvlc_MediaPlayerPaused:
        qDebug().noquote() << "libvlcEventChange :Paused";
        m_lastState = Paused;
        emit stateChanged(Paused);
        break;
    case libvlc_MediaPlayerStopped:
        // The end of a media is reported once, as Ended.
        if (m_lastState == Ended)
            break;
        qDebug().noquote() << "libvlcEventChange :Stopped";
        m_lastState = Stopped;
        emit stateChanged(Stopped);
        break;
    case libvlc_MediaPlayerEndReached:
        qDebug().noquote() << "libvlcEventChange :play finish";
        m_lastState = Ended;
        emit stateChanged(Ended);
        break;
    case libvlc_MediaPlayerEncounteredError:
        qDebug().noquote() << "libvlcEventChange :Error";
        emit displayErrorMessage();
        break;
    case libvlc_MediaPlayerTimeChanged:
        // libvlc sends TimeChanged right after every PositionChanged, with the
        // time that libvlc_media_player_get_time would answer.
        emit positionChanged(event->u.media_player_time_changed.new_time);
        emit timeReported(event->u.media_player_time_changed.new_time, clockMicroseconds());
        break;
    case libvlc_MediaPlayerSeekableChanged:
        qDebug().noquote() << "libvlcEventChange :seek_" << this;
        break;
    case libvlc_MediaPlayerLengthChanged:
        qDebug().noquote() << "libvlcEventChange :duration_"
                           << event->u.media_player_length_changed.new_length;
        emit durationChanged(event->u.media_player_length_changed.new_length);
        break;
    default:
        break;
    }
}

unsigned PlayObject::videoFrameFormatCallback(void **opaque, char *chroma, unsigned *width,
                                              unsigned *height, unsigned *pitches, unsigned *lines)
{
    if (!opaque || !*opaque)
        return 0;
    return self(*opaque)->negotiateFormat(chroma, width, height, pitches, lines);
}

// Runs on libvlc's video thread before the first picture of a media.
unsigned PlayObject::negotiateFormat(char *chroma, unsigned *width, unsigned *height,
                                     unsigned *pitches, unsigned *lines)
{
    if (!chroma || !width || !height || !pitches || !lines)
        return 0;
    qDebug().noquote() << "videoFrameFormatCallback_chroma"
                       << "chroma:" << QString::fromLatin1(chroma, 4) << "width:" << *width
                       << "height:" << *height << "pitches:" << pitches[0] << "," << pitches[1]
                       << "," << pitches[2] << "lines:" << lines[0] << "," << lines[1] << ","
                       << lines[2];
    // Only planar 4:2:0; refusing the hardware chromas makes libvlc offer
    // the software one next.
    const bool fullRange = std::memcmp(chroma, "J420", 4) == 0;
    if (!fullRange && std::memcmp(chroma, "I420", 4) != 0)
        return 0;

    // The proposed size is the decoder's padded size; answering it would
    // show the padding or make libvlc rescale, so answer the visible size.
    // libvlc cannot tell it for MPEG-TS: then the store's or probe's size
    // serves, and the padded size is the last resort.
    unsigned visibleWidth = 0;
    unsigned visibleHeight = 0;
    if (libvlc_video_get_size(m_player.get(), 0, &visibleWidth, &visibleHeight) != 0
        || visibleWidth == 0 || visibleHeight == 0) {
        visibleWidth = unsigned(m_knownWidth.load());
        visibleHeight = unsigned(m_knownHeight.load());
    }
    if (visibleWidth == 0 || visibleHeight == 0) {
        qDebug().noquote() << "videoFrameFormatCallback: visible size unknown, using" << *width
                           << "x" << *height;
        visibleWidth = *width;
        visibleHeight = *height;
    }
    if (visibleWidth == 0 || visibleHeight == 0)
        return 0;
    qDebug().noquote() << "ddddddddddddddddddfff::" << visibleHeight;

    QString path;
    {
        QMutexLocker locker(&m_frameMutex);
        path = m_openedPath;
    }
    const int declared = declaredColourSpace(path);
    const ColourMatrix::Standard matrix = ColourMatrix::choose(declared, int(visibleHeight));
    qDebug().noquote() << "colour matrix" << ColourMatrix::name(matrix) << "(declared"
                       << av_color_space_name(AVColorSpace(declared)) << ")";

    {
        QMutexLocker locker(&m_frameMutex);
        const int sizes[3]
            = {int(visibleWidth * visibleHeight), int((visibleWidth / 2) * (visibleHeight / 2)),
               int((visibleWidth / 2) * (visibleHeight / 2))};
        for (int plane = 0; plane < 3; ++plane) {
            // libswscale reads a few bytes past the last row of a crop.
            m_planes[plane].reserve(sizes[plane] + kScalerReadSlack);
            m_planes[plane].resize(sizes[plane]);
        }
        m_videoWidth = int(visibleWidth);
        m_videoHeight = int(visibleHeight);
        m_fullRange = fullRange;
        m_matrix = matrix;
    }

    // The chroma is answered as proposed: answering "J420" for an "I420"
    // picture makes libvlc convert its range on the way.
    *width = visibleWidth;
    *height = visibleHeight;
    pitches[0] = visibleWidth;
    pitches[1] = pitches[2] = visibleWidth / 2;
    lines[0] = visibleHeight;
    lines[1] = lines[2] = visibleHeight / 2;
    return 3;
}

void PlayObject::videoFrameCleanBack(void *opaque)
{
    Q_UNUSED(opaque)
    qDebug().noquote() << "videoFrameCleanBack";
}

void *PlayObject::lock_callback(void *opaque, void **p_pixels)
{
    return self(opaque)->lockFrame(p_pixels);
}

void PlayObject::unlock_callback(void *opaque, void *id, void *const *p_pixels)
{
    Q_UNUSED(p_pixels)
    self(opaque)->prepareFrame(id);
}

void PlayObject::display_callback(void *opaque, void *id)
{
    self(opaque)->showFrame(id);
}

// Runs on libvlc's video thread before it copies a picture: the picture goes
// straight into a set nobody else holds. When the GUI thread falls behind
// there is none, and the picture lands in the scratch planes and is skipped
// instead of piling up in memory. Pictures converted for a view (the raster
// path) leave this thread as images: they always use the scratch planes and
// the pool stays empty.
void *PlayObject::lockFrame(void **pixels)
{
    QMutexLocker locker(&m_frameMutex);
    FrameSet *set = nullptr;
    if (!m_converter) {
        for (FrameSet &candidate : m_framePool) {
            if (!candidate.inUse->load(std::memory_order_acquire)) {
                set = &candidate;
                set->inUse->store(true, std::memory_order_relaxed);
                break;
            }
        }
    }
    for (int plane = 0; plane < 3; ++plane) {
        QByteArray &buffer = set ? set->planes[size_t(plane)] : m_planes[plane];
        buffer.reserve(m_planes[plane].size() + kScalerReadSlack);
        buffer.resize(m_planes[plane].size());
        pixels[plane] = buffer.data();
    }
    return set;
}

// Runs on libvlc's video thread after a picture was copied into the set
// lockFrame handed out, ahead of the moment it is due (libvlc waits for that
// moment after this, then calls showFrame). The picture is converted now and
// handed on then: handed on as soon as it is copied, it would show 8 to
// 22 ms early, a different amount for each picture and channel, and
// channels in step would not look so.
void PlayObject::prepareFrame(void *frame)
{
    ++m_framesDecoded;
    if (m_awaitingPicture.exchange(false))
        emit firstPicture();
    auto *set = static_cast<FrameSet *>(frame);
    QMutexLocker locker(&m_frameMutex);
    if (m_preparedSet) {
        // libvlc dropped the picture before it was due.
        m_preparedSet->inUse->store(false, std::memory_order_release);
        m_preparedSet = nullptr;
    }
    if (m_converter) {
        PictureConverter::Picture picture;
        for (int plane = 0; plane < 3; ++plane)
            picture.planes[plane] = reinterpret_cast<const uchar *>(m_planes[plane].constData());
        picture.width = m_videoWidth;
        picture.height = m_videoHeight;
        picture.fullRange = m_fullRange;
        picture.matrix = m_matrix;
        if (!m_converter->stage(picture)) {
            ++m_framesSkipped;
            emit pictureSkipped();
        }
        return;
    }
    if (!set) {
        ++m_framesSkipped;
        emit pictureSkipped();
        return;
    }
    m_preparedSet = set;
}

// Runs on libvlc's video thread when the picture prepareFrame took is due.
void PlayObject::showFrame(void *frame)
{
    QMutexLocker locker(&m_frameMutex);
    if (m_converter) {
        if (m_converter->publish())
            emit pictureConverted(m_videoWidth, m_videoHeight);
        return;
    }
    auto *set = static_cast<FrameSet *>(frame);
    if (!set || set != m_preparedSet)
        return;
    m_preparedSet = nullptr;
    VideoDataPSL data;
    for (int plane = 0; plane < 3; ++plane)
        data.planes[plane] = set->planes[size_t(plane)];
    data.width = m_videoWidth;
    data.height = m_videoHeight;
    data.fullRange = m_fullRange;
    data.matrix = m_matrix;
    data.lease = std::shared_ptr<void>(
        nullptr, [inUse = set->inUse](void *) { inUse->store(false, std::memory_order_release); });
    locker.unlock();
    emit updateTexture2D(data);
}
