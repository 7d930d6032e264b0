#include "MovieHeaderTime.h"

#include "BoxReader.h"

#include <QtEndian>

#include <ctime>

namespace {

// Seconds from 1904-01-01 to 1970-01-01.
constexpr qint64 kMacEpoch = 2082844800;

bool isPlainTopLevelBox(const QByteArray &type)
{
    static const QByteArray types[]
        = {"free", "skip", "wide", "mdat", "uuid", "junk", "pdin", "ftyp"};
    for (const QByteArray &known : types) {
        if (type == known)
            return true;
    }
    return false;
}

// libavformat's text for a time in seconds since 1970; empty when the C
// library cannot express it (libavformat then sets no tag).
QString timeText(qint64 seconds)
{
    const time_t value = time_t(seconds);
    std::tm parts = {};
    char text[32];
    if (!gmtime_r(&value, &parts) || !std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts))
        return QString();
    return QString::fromLatin1(text) + QStringLiteral(".000000Z");
}

// The time one movie header gives, or an empty text when it gives none.
// False when the header is too short to hold it.
bool movieHeaderTime(BoxReader &reader, const BoxHeader &mvhd, QString *tag)
{
    char start[12];
    if (mvhd.payloadSize() < 12 || !reader.read(start, sizeof start))
        return false;
    const int version = uchar(start[0]);
    qint64 time = version == 1 ? qFromBigEndian<qint64>(start + 4)
                               : qint64(qFromBigEndian<quint32>(start + 4));
    tag->clear();
    if (time == 0)
        return true;
    // Below the offset the camera wrote seconds since 1970.
    if (time >= kMacEpoch)
        time -= kMacEpoch;
    if (qint64(quint64(time) * 1000000ULL) / 1000000 != time)
        return true;
    *tag = timeText(time);
    return true;
}

// Metadata boxes name most of their items from a fixed table; only key
// lists ("keys") and free-form items ("----") bring names of their own,
// which could be "creation_time" again.
bool mayNameItsOwnTags(BoxReader &reader, const BoxHeader &box)
{
    constexpr qint64 kLargest = 64 * 1024;
    if (box.payloadSize() > kLargest)
        return true;
    const QByteArray bytes = reader.readBlock(box.payloadSize());
    return bytes.size() != box.payloadSize() || bytes.contains("keys") || bytes.contains("----")
        || bytes.contains("creation_time");
}

} // namespace

MovieHeaderTime::Result MovieHeaderTime::read(QIODevice &device, QString *tag)
{
    BoxReader reader(&device);
    BoxHeader box;
    if (!reader.seek(0) || reader.readHeader(box, reader.size()) != BoxReader::HeaderResult::Ok
        || box.type != "ftyp" || box.payloadSize() < 4) {
        return Result::Unsure;
    }
    char brand[4];
    if (!reader.read(brand, sizeof brand) || QByteArray(brand, 4) == "jp2 "
        || QByteArray(brand, 4) == "jpx ") {
        return Result::Unsure;
    }
    // The top level up to the movie box.
    for (;;) {
        if (!reader.seek(box.end()))
            return Result::Unsure;
        if (reader.readHeader(box, reader.size()) != BoxReader::HeaderResult::Ok)
            return Result::Unsure;
        if (box.type == "moov")
            break;
        if (!isPlainTopLevelBox(box.type))
            return Result::Unsure;
    }
    const qint64 movieEnd = box.end();
    bool headerSeen = false;
    QString found;
    BoxHeader child;
    for (qint64 next = box.payloadStart(); next < movieEnd; next = child.end()) {
        if (!reader.seek(next)
            || reader.readHeader(child, movieEnd) != BoxReader::HeaderResult::Ok) {
            return Result::Unsure;
        }
        if (child.type == "cmov")
            return Result::Unsure;
        if ((child.type == "meta" || child.type == "udta") && mayNameItsOwnTags(reader, child))
            return Result::Unsure;
        if (child.type != "mvhd")
            continue;
        QString time;
        if (!movieHeaderTime(reader, child, &time))
            return Result::Unsure;
        headerSeen = true;
        if (!time.isEmpty())
            found = time;
    }
    if (!headerSeen)
        return Result::Unsure;
    *tag = found;
    return found.isEmpty() ? Result::None : Result::Found;
}
