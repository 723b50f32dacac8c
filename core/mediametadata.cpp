/*
 * Fills a FileEntry's media fields so that the filter and the match rules can compare them. enrich
 * spreads the files over the scan's pool; an image in the image mode goes through enrichImage,
 * which tries the feature cache and the file header before it probes, and other files go straight
 * to probe, which picks the reader by search mode and suffix. Workers share the entry array, two
 * atomic counters, the progress mutex and the replaceable image probe, but each writes only its
 * own entry. What an image probe found is kept in the scan context together with the path, size
 * and time it was read for.
 */
#include "core/mediametadata.h"

#include "core/duplicatescanner.h"
#include "core/exifreader.h"
#include "core/imagedecode.h"
#include "core/imagefeaturecache.h"
#include "core/imagehash.h"
#include "platform/mediainfolib.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QtConcurrent>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <atomic>
#include <vector>

namespace KestroCore {
namespace {

using KestroPlatform::MediaInfoHandle;

constexpr qint64 kProgressInterval = 32;
constexpr int kMaxDateChars = 19; // "yyyy-MM-dd HH:mm:ss"

// Only the text after the last dot, lower-cased: "a.tar.GZ" gives "gz". The suffix sets are
// searched with this exact text, so the lower-casing is what makes ".MP3" and ".mp3" the same.
QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

const QSet<QString> &audioSuffixes()
{
    // Built on first use and only read afterwards. Initialisation of a local static is
    // thread-safe, which matters because pool threads can get here together.
    static const QSet<QString> set = [] {
        const QStringList list = defaultAudioExtensions();
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return set;
}

const QSet<QString> &videoSuffixes()
{
    static const QSet<QString> set = [] {
        const QStringList list = defaultVideoExtensions();
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return set;
}

// A parser opened on a file for one probe and closed after; it reads
// nothing when the library is missing.
class OpenedMedia
{
public:
    explicit OpenedMedia(const QString &path)
        : m_open(m_handle.open(path))
    {
    }
    ~OpenedMedia()
    {
        if (m_open)
            m_handle.close();
    }
    // A copy would close the same parser a second time in its destructor.
    OpenedMedia(const OpenedMedia &) = delete;
    OpenedMedia &operator=(const OpenedMedia &) = delete;

    bool isOpen() const { return m_open; }
    const MediaInfoHandle &handle() const { return m_handle; }

private:
    // Must stay declared before m_open: members are initialised in declaration order, and m_open
    // is set by calling open on this handle.
    MediaInfoHandle m_handle;
    bool m_open;
};

bool hasMustMatchRule(const QList<TagRule> &rules)
{
    return std::any_of(rules.cbegin(), rules.cend(),
                       [](const TagRule &r) { return r.mode == TagRuleMode::MustMatch; });
}

QString fromTagLib(const TagLib::String &s)
{
    // to8Bit(true) asks for UTF-8, which is what fromStdString expects; without the flag TagLib
    // returns Latin-1 and tags in other scripts would be garbled.
    return QString::fromStdString(s.to8Bit(true));
}

std::atomic<MediaMetadata::ImageProbe> &imageProbeSlot()
{
    // Atomic because setImageProbe may swap the pointer while pool threads load it. A worker takes
    // whichever probe is set when its file's turn comes, so one run can mix two probes if the swap
    // happens midway.
    static std::atomic<MediaMetadata::ImageProbe> slot {&MediaMetadata::probeImage};
    return slot;
}

// What the image mode's rules want of an image.
struct ImageNeeds {
    bool dimensions = false; // the dimension filter or rules
    bool mediaInfo = false;  // fields only MediaInfoLib and the EXIF give
};

ImageNeeds imageNeedsOf(const ScanOptions &o)
{
    // The two needs are kept apart because they cost differently: dimensions can come from the
    // cache or the header, while mediaInfo forces a probe unless the cache already holds its
    // result.
    ImageNeeds needs;
    needs.dimensions = !o.filter.anyDimensions || o.sameDimensions || o.sameAspectRatio;
    needs.mediaInfo = o.groupByShotTime || o.groupByGps || hasMustMatchRule(o.imageTags);
    return needs;
}

// Called after the probe, so the values are read back from the entry. sizeAsked tells whether the
// size was missing before the probe; if it wasn't, the size is left out and marked unread, so that
// applyCachedProbe won't take it for a size the probe failed to find.
void keepProbed(ProbedImageMetadata &probed, const FileEntry &e, qint64 mtimeMs, bool sizeAsked)
{
    ImageMetadataFields m;
    m.read = true;
    m.sizeRead = sizeAsked;
    if (sizeAsked) {
        m.width = e.width();
        m.height = e.height();
    }
    m.dateText = e.mediaDateText();
    m.dateMs = e.mediaDateMs();
    m.hasGps = e.hasGps();
    if (e.hasGps()) {
        m.latitude = e.latitude();
        m.longitude = e.longitude();
    }
    probed.keep(e.path, e.size, mtimeMs, m);
}

// Gives the entry what the probe gave when it was read: the probe replaces
// the date and position it finds and fills the size only where missing.
bool applyCachedProbe(FileEntry &e, const ImageMetadataFields &m, int &count)
{
    // The kept probe can't serve when it was never made, or when the size is missing now but
    // wasn't asked for then. Returning false before anything is written leaves the entry untouched
    // for a real probe.
    const bool sizeMissing = e.width() < 1 || e.height() < 1;
    if (!m.read || (sizeMissing && !m.sizeRead))
        return false;
    if (sizeMissing && m.width >= 1 && m.height >= 1) {
        e.setWidth(m.width);
        e.setHeight(m.height);
        ++count;
    }
    // Text and time are set as a pair, since a date whose text couldn't be read as a time has text
    // and a dateMs of 0. Size, date and position count as one field each, as in probeImage, so a
    // cached rescan adds the same numbers.
    if (!m.dateText.isEmpty() || m.dateMs != 0) {
        e.setMediaDateText(m.dateText);
        e.setMediaDateMs(m.dateMs);
        ++count;
    }
    if (m.hasGps) {
        e.setLatitude(m.latitude);
        e.setLongitude(m.longitude);
        e.setHasGps(true);
        ++count;
    }
    return true;
}

// Goes from the cheapest source to the dearest and returns as soon as nothing more is wanted. With
// neither need set it reads nothing and returns 0.
int enrichImage(FileEntry &e, const ScanOptions &options, const ImageNeeds &needs, const ScanContext &context)
{
    const QString &dataDirectory = context.dataDirectory();
    int count = 0;
    const bool sizeWanted = needs.dimensions && (e.width() < 1 || e.height() < 1);
    // The stored size from the cache entry, else from the header; either is
    // the size a decode reports, so a first scan and a cached rescan agree.
    const bool cacheOn = options.useFeatureCache && !dataDirectory.isEmpty();
    const bool lookUp = cacheOn && (sizeWanted || needs.mediaInfo);
    // The time is read once and used for the lookup, for keepEntry and for keepProbed, so all
    // three refer to the same state of the file.
    const qint64 mtime = lookUp ? imageFeatureCacheTime(e.path) : 0;
    ImageFeatureCacheEntry cached;
    const bool haveEntry = lookUp && loadImageFeature(dataDirectory, e.path, e.size, mtime, cached);
    // Recorded for a miss as well as a hit; haveEntry tells the two apart.
    if (lookUp)
        context.probedImageMetadata().keepEntry(e.path, e.size, mtime, haveEntry, cached);
    if (sizeWanted) {
        QSize stored;
        if (haveEntry)
            stored = QSize(cached.width, cached.height);
        if (haveEntry || readStoredImageSize(e.path, stored)) {
            e.setWidth(stored.width());
            e.setHeight(stored.height());
            ++count;
        }
    }
    if (needs.mediaInfo && haveEntry && applyCachedProbe(e, cached.metadata, count))
        return count;
    // Worked out again because the steps above may have filled the size. An image whose header
    // gave 4000 x 3000 stops here unless shot time, position or tag rules are wanted.
    const bool sizeMissing = needs.dimensions && (e.width() < 1 || e.height() < 1);
    if (!needs.mediaInfo && !sizeMissing)
        return count;
    // Unlike sizeMissing this ignores needs.dimensions: the probe fills a missing size whether or
    // not a rule wants it, so the size it found is worth keeping. It must be read before the probe
    // changes the entry.
    const bool sizeAsked = e.width() < 1 || e.height() < 1;
    count += MediaMetadata::probe(e, options); // fills the size only where it is still missing
    // Without the library the probe read nothing, which is no answer to keep.
    if (needs.mediaInfo && cacheOn
        && (imageProbeSlot().load() != &MediaMetadata::probeImage || KestroPlatform::mediaInfoAvailable()))
        keepProbed(context.probedImageMetadata(), e, mtime, sizeAsked);
    return count;
}

} // namespace

// The dimension filter counts in each mode; the other switches count only in their own mode, so a
// must-match audio tag has no effect on a video scan.
bool MediaMetadata::needsMetadata(const ScanOptions &options)
{
    if (!options.filter.anyDimensions)
        return true;
    if (options.searchMode == SearchMode::Audio
        && (options.audioMethod == AudioMethod::TagsOnly || options.audioMatchDuration))
        return true;
    if (options.searchMode == SearchMode::Video
        && (options.videoMethod == VideoMethod::TagsOnly || options.videoMatchDuration))
        return true;
    if (options.searchMode == SearchMode::Image
        && (options.sameDimensions || options.sameAspectRatio || options.groupByShotTime || options.groupByGps
            || options.matchHistogram))
        return true;
    switch (options.searchMode) {
    case SearchMode::Image:
        return hasMustMatchRule(options.imageTags);
    case SearchMode::Audio:
        return hasMustMatchRule(options.audioTags);
    case SearchMode::Video:
        return hasMustMatchRule(options.videoTags);
    default:
        return false;
    }
}

qint64 MediaMetadata::enrich(QList<FileEntry> &files, const ScanOptions &options, const ScanContext &context,
                             const Progress &onProgress)
{
    const CancelPredicate &isCancelled = context.isCancelled();
    if (files.isEmpty())
        return 0;
    const bool imageMode = options.searchMode == SearchMode::Image;
    const ImageNeeds needs = imageNeedsOf(options);
    // Loads the library before the threads want it; in the image mode most
    // scans never do.
    if (!imageMode || needs.mediaInfo)
        KestroPlatform::mediaInfoAvailable();

    QThreadPool *pool = context.pool();

    const qint64 n = files.size();
    // Each item writes only its own entry; the list must not detach meanwhile.
    files.detach();
    FileEntry *entries = files.data();
    // blockingMap hands out sequence items, so it runs over indices: each worker then knows which
    // slot of entries is its own.
    std::vector<qint64> indices(static_cast<size_t>(n));
    for (qint64 i = 0; i < n; ++i)
        indices[size_t(i)] = i;
    std::atomic<qint64> fields {0};
    std::atomic<qint64> done {0};
    QMutex progressMutex;

    QtConcurrent::blockingMap(pool, indices, [&](qint64 i) {
        // Cancelled items return before they are counted, so the rest of the list drains quickly
        // and, after a cancel that skipped files, the final d == n report doesn't come.
        if (isCancelledNow(isCancelled))
            return;
        int filled = 0;
        try {
            FileEntry &e = entries[i];
            if (imageMode && imageSuffixSet().contains(suffixOf(e.path)))
                filled = enrichImage(e, options, needs, context);
            else
                filled = probe(e, options);
        } catch (...) {
            // An exception must not leave the worker, or it would end the whole map. The file
            // still counts as done, but fields set before the throw stay in the entry without
            // being counted.
            filled = 0;
        }
        fields.fetch_add(filled);
        const qint64 d = done.fetch_add(1) + 1;
        // With 100 files the reports come at 32, 64, 96 and 100. The mutex keeps the callback from
        // running twice at once, but d is taken before the lock, so a lower number can arrive
        // after a higher one.
        if (onProgress && (d % kProgressInterval == 0 || d == n)) {
            QMutexLocker lock(&progressMutex);
            onProgress(d, n, entries[i].path);
        }
    });
    return fields.load();
}

int MediaMetadata::probe(FileEntry &entry, const ScanOptions &options)
{
    const QString suffix = suffixOf(entry.path);
    // The suffix is checked before any parser opens the file, so a file of another kind costs only
    // a set lookup and returns 0.
    switch (options.searchMode) {
    case SearchMode::Image:
        return imageSuffixSet().contains(suffix) ? imageProbeSlot().load()(entry) : 0;
    case SearchMode::Audio:
        return audioSuffixes().contains(suffix) ? probeAudio(entry) : 0;
    case SearchMode::Video:
        return videoSuffixes().contains(suffix) ? probeVideo(entry) : 0;
    default:
        return 0;
    }
}

MediaMetadata::ImageProbe MediaMetadata::setImageProbe(ImageProbe imageProbe)
{
    return imageProbeSlot().exchange(imageProbe ? imageProbe : &MediaMetadata::probeImage);
}

int MediaMetadata::probeAudio(FileEntry &entry)
{
    if (!QFileInfo(entry.path).isFile())
        return 0; // TagLib would block on a FIFO
    // TagLib takes 8-bit file names here; a wide string would compile and
    // open nothing.
    const QByteArray name = QFile::encodeName(entry.path);
    // The flag true makes TagLib read the audio properties, without which there is no duration.
    // ref owns the tag and the properties, so both pointers below are valid only while it lives.
    const TagLib::FileRef ref(name.constData(), true, TagLib::AudioProperties::Average);
    if (ref.isNull())
        return 0;
    int count = 0;
    if (const TagLib::AudioProperties *props = ref.audioProperties()) {
        const int length = props->lengthInMilliseconds();
        if (length >= 1 && entry.durationMs() <= 0) {
            entry.setDurationMs(length);
            ++count;
        }
    }
    if (const TagLib::Tag *tag = ref.tag()) {
        const auto fillEmpty = [&](const QString &field, const QString &value,
                                   void (FileEntry::*set)(const QString &)) {
            if (!value.isEmpty() && field.isEmpty()) {
                (entry.*set)(value);
                ++count;
            }
        };
        fillEmpty(entry.artist(), fromTagLib(tag->artist()), &FileEntry::setArtist);
        fillEmpty(entry.title(), fromTagLib(tag->title()), &FileEntry::setTitle);
        fillEmpty(entry.album(), fromTagLib(tag->album()), &FileEntry::setAlbum);
        const unsigned track = tag->track();
        // TagLib reports 0 when the file has no track number, so 0 must not be stored as a track.
        if (track != 0 && entry.track().isEmpty()) {
            entry.setTrack(QString::number(track));
            ++count;
        }
    }
    return count;
}

int MediaMetadata::probeVideo(FileEntry &entry)
{
    const OpenedMedia media(entry.path);
    if (!media.isOpen())
        return 0;
    const MediaInfoHandle &h = media.handle();
    int count = 0;
    bool ok = false;
    const double duration = mediaInfoField(h, MediaInfoHandle::General, QStringLiteral("Duration")).toDouble(&ok);
    // The text is in milliseconds and may carry a fraction, which is cut: "5005.7" gives 5005, and
    // "0.4" gives 0 and is ignored.
    if (ok && qint64(duration) > 0) {
        entry.setDurationMs(qint64(duration));
        ++count;
    }
    const QString title = mediaInfoField(h, MediaInfoHandle::General, QStringLiteral("Title"));
    if (!title.isEmpty()) {
        entry.setTitle(title);
        ++count;
    }
    // Only the text is stored here, with no epoch value; the video date rule in matchKeyParts
    // compares this text.
    const QString date =
        mediaInfoField(h, MediaInfoHandle::General, QStringLiteral("Recorded_Date")).trimmed().left(kMaxDateChars);
    if (!date.isEmpty()) {
        entry.setMediaDateText(date);
        ++count;
    }
    const QString director = mediaInfoField(h, MediaInfoHandle::General, QStringLiteral("Director"));
    if (!director.isEmpty()) {
        entry.setArtist(director);
        ++count;
    }
    return count;
}

int MediaMetadata::probeImage(FileEntry &entry)
{
    int count = 0;
    bool haveDate = false;
    bool haveGps = false;
    {
        // The inner block closes the parser before the EXIF is read.
        const OpenedMedia media(entry.path);
        if (!media.isOpen())
            return 0;
        const MediaInfoHandle &h = media.handle();
        readDimensions(entry, h, count, MediaInfoHandle::Image);
        // Asked second, for files whose picture is reported as a video stream. readDimensions
        // returns at once when the Image stream has given a size, so the size is counted at most
        // once.
        readDimensions(entry, h, count, MediaInfoHandle::Video);

        QString text;
        qint64 ms = 0;
        if (parseMediaDate(mediaInfoField(h, MediaInfoHandle::Image, QStringLiteral("Recorded_Date")), text, ms)) {
            entry.setMediaDateText(text);
            entry.setMediaDateMs(ms);
            haveDate = true;
            ++count;
        }
        double lat = 0;
        double lon = 0;
        if (parseGps(mediaInfoField(h, MediaInfoHandle::General, QStringLiteral("Latitude")),
                     mediaInfoField(h, MediaInfoHandle::General, QStringLiteral("Longitude")), lat, lon)) {
            entry.setLatitude(lat);
            entry.setLongitude(lon);
            entry.setHasGps(true);
            haveGps = true;
            ++count;
        }
    }
    // MediaInfoLib reads no shot time or position from a photo's EXIF block
    // here; take what it lacks from the EXIF itself.
    if (!haveDate || !haveGps) {
        ExifFields exif;
        if (readExifFields(entry.path, exif)) {
            if (!haveDate && !exif.dateText.isEmpty()) {
                entry.setMediaDateText(exif.dateText);
                entry.setMediaDateMs(exif.dateMs);
                ++count;
            }
            if (!haveGps && exif.hasGps) {
                entry.setLatitude(exif.latitude);
                entry.setLongitude(exif.longitude);
                entry.setHasGps(true);
                ++count;
            }
        }
    }
    return count;
}

void MediaMetadata::readDimensions(FileEntry &entry, const MediaInfoHandle &handle, int &count, int streamKind)
{
    if (entry.width() >= 1 && entry.height() > 0)
        return;
    bool okW = false;
    bool okH = false;
    const int w = mediaInfoField(handle, streamKind, QStringLiteral("Width")).toInt(&okW, 10);
    const int h = mediaInfoField(handle, streamKind, QStringLiteral("Height")).toInt(&okH, 10);
    // Both sides or neither: a width without a usable height would leave the entry half filled.
    if (okW && okH && w >= 1 && h >= 1) {
        entry.setWidth(w);
        entry.setHeight(h);
        ++count;
    }
}

QString MediaMetadata::mediaInfoField(const MediaInfoHandle &handle, int streamKind, const QString &name)
{
    return handle.get(streamKind, name);
}

bool MediaMetadata::parseMediaDate(const QString &raw, QString &text, qint64 &ms)
{
    // The cut also drops a zone: "2023-05-06 07:08:09+02:00" becomes "2023-05-06 07:08:09" and is
    // then read as local time.
    const QString cut = raw.trimmed().left(kMaxDateChars);
    if (cut.isEmpty())
        return false;
    text = cut;
    ms = 0;
    const QDateTime candidates[] = {QDateTime::fromString(cut, Qt::ISODate),
                                    QDateTime::fromString(cut, QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                    QDateTime::fromString(cut, Qt::TextDate)};
    for (const QDateTime &dt : candidates) {
        // An invalid date has no defined epoch value: it reads as none.
        const qint64 value = dt.isValid() ? dt.toMSecsSinceEpoch() : 0;
        // The first format that gives a positive value wins. Dates before 1970 have negative
        // values and leave ms at 0, as unreadable ones do; the text is kept and the result is true
        // in both cases.
        if (value >= 1) {
            ms = value;
            break;
        }
    }
    return true;
}

bool MediaMetadata::parseGps(const QString &latitude, const QString &longitude, double &lat, double &lon)
{
    if (latitude.isEmpty() || longitude.isEmpty())
        return false;
    bool okLat = false;
    bool okLon = false;
    const double a = latitude.toDouble(&okLat);
    const double b = longitude.toDouble(&okLon);
    if (!okLat || !okLon)
        return false;
    // Written only once both have converted, so a failure leaves the caller's values as they were.
    lat = a;
    lon = b;
    return true;
}

} // namespace KestroCore
