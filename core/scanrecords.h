#pragma once

// The value records the engine and its callers exchange. Every field is a
// number, a bool, a QString or an implicitly shared value, so copies are cheap
// and own their data.

#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

namespace KestroCore {

// Each enumeration is wrapped in a struct of its name, so that the values stay
// plain ints (they are stored in int fields) while Audio and Video can both
// name a TagsOnly.
struct SearchMode { enum Value : int { General = 0, Image = 1, Audio = 2, Video = 3 }; };
struct ContentMatch { enum Value : int { SameContent = 0, SimilarContent = 1, IgnoreContent = 2 }; };
struct AudioMethod { enum Value : int { SampleFingerprint = 0, Opening2Min = 1, Opening30Sec = 2, ExactHash = 3, TagsOnly = 4 }; };
struct VideoMethod { enum Value : int { OpeningSample = 0, MultiPointSample = 1, TagsOnly = 2 }; };
struct FindMode { enum Value : int { Duplicates = 0, SameFileName = 1, EmptyFiles = 2 }; };
struct KeepRule { enum Value : int { Newest = 0, Oldest = 1, ShallowestPath = 2, DeepestPath = 3 }; };
struct ImagePrecision { enum Value : int { Exact = 0, VeryClose = 1, Approximate = 2, Similar = 3, Loose = 4 }; };
struct TagRuleMode { enum Value : int { ShowOnly = 0, MustMatch = 1, Ignore = 2 }; };

// Normalises a stored find mode: anything but 1 or 2 counts as Duplicates.
constexpr int normalizedFindMode(int findMode)
{
    return (findMode == FindMode::SameFileName || findMode == FindMode::EmptyFiles) ? findMode
                                                                                    : int(FindMode::Duplicates);
}

namespace Phase {
inline const QString Enumerating = QStringLiteral("enumerating");
inline const QString Metadata = QStringLiteral("metadata");
inline const QString QuickHash = QStringLiteral("quick-hash");
inline const QString FullHash = QStringLiteral("full-hash");
inline const QString SimilarContent = QStringLiteral("similar-content");
inline const QString PrefixHash = QStringLiteral("prefix-hash");
inline const QString SampleHash = QStringLiteral("sample-hash");
inline const QString ImageHash = QStringLiteral("image-hash");
} // namespace Phase

struct ScanRoot {
    QString path;
    bool includeSubdirs = true;
    int findMode = FindMode::Duplicates;
    bool showOtherFiles = false;
};

struct TagRule {
    QString name;
    int mode = TagRuleMode::ShowOnly;
};

struct DuplicateCriteria {
    bool sameName = false;
    bool sameExtension = false;
    bool similarName = false;
    bool ignoreCopyWords = true;
    bool sameSize = false;
    qint64 sizeToleranceBytes = 0;
    bool sameCreated = false;
    bool createdDateOnly = false;
    bool sameModified = false;
    bool modifiedDateOnly = false;
    bool sameDrive = false;
    bool sameFolderName = false;
    bool matchFullPath = false;
    int pathDepth = 1;
    bool matchPathUnderRoot = false;
    bool ignoreSameFolderGroups = false;
    bool caseSensitive = false;
    int textTolerance = 3;
};

struct SearchFilter {
    bool allTypes = true;
    bool includeRaw = false;
    bool skipZeroBytes = false;
    bool anyDate = true;
    bool createdRange = false;
    qint64 createdFromMs = 0;
    qint64 createdToMs = 0;
    bool modifiedRange = false;
    qint64 modifiedFromMs = 0;
    qint64 modifiedToMs = 0;
    bool anyDimensions = true;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    bool excludeHardLinked = false;
};

// Defaults of the options the settings file keeps as well: a fresh
// ScanOptions, a fresh AppSettings and a settings file missing a key all
// start from these.
namespace OptionDefaults {
constexpr qint64 minFileBytes = 0;
constexpr qint64 maxFileBytes = 0;
constexpr bool skipHidden = true;
constexpr bool skipSystemDirs = true;
constexpr int keepRule = KeepRule::Newest;
// Pairs with imagePrecision 1 only through the main window, which derives
// the threshold from the precision; engine callers get 10.
constexpr int similarThreshold = 10;
constexpr qint64 largeFileMinBytes = 104857600; // 100 MiB
} // namespace OptionDefaults

struct ScanOptions {
    ScanOptions() = default;

    QStringList rootPaths;
    QList<ScanRoot> roots;
    QStringList excludeDirs;
    QStringList includeExts;
    QStringList excludeExts;
    qint64 minFileBytes = OptionDefaults::minFileBytes;
    qint64 maxFileBytes = OptionDefaults::maxFileBytes;
    bool skipHidden = OptionDefaults::skipHidden;
    bool skipSystemDirs = OptionDefaults::skipSystemDirs;
    int searchMode = SearchMode::General;
    int keepRule = OptionDefaults::keepRule;
    int similarThreshold = OptionDefaults::similarThreshold;
    qint64 largeFileMinBytes = OptionDefaults::largeFileMinBytes;
    int threadCount = 0;
    int contentMatch = ContentMatch::SameContent;
    int similarityPercent = 90;
    int imagePrecision = ImagePrecision::VeryClose;
    bool sameDimensions = false;
    int dimensionTolerancePx = 0;
    bool sameAspectRatio = true;
    bool findRotated = true;
    bool findFlipped = true;
    bool matchHistogram = false;
    bool groupByShotTime = false;
    int shotTimeWindowSec = 25;
    bool groupByGps = false;
    int gpsDistanceMeters = 1;
    bool useFeatureCache = true;
    QList<TagRule> imageTags;
    int audioMethod = AudioMethod::Opening2Min;
    bool audioMatchDuration = false;
    int audioDurationToleranceMs = 5000;
    QList<TagRule> audioTags;
    int videoMethod = VideoMethod::OpeningSample;
    bool videoMatchDuration = false;
    QString videoDurationTolerance = QStringLiteral("00:00:00.000");
    QList<TagRule> videoTags;
    DuplicateCriteria criteria;
    SearchFilter filter;
};

// The media and image fields of one file: only the media and image scans
// fill them, so an entry holds them behind one pointer that stays null until
// a field is set.
struct MediaFields : QSharedData {
    quint64 imageHash = 0;
    bool imageHashValid = false;
    qint64 durationMs = 0;
    int width = 0;
    int height = 0;
    QString artist;
    QString title;
    QString album;
    QString track;
    QString mediaDateText;
    qint64 mediaDateMs = 0;
    double latitude = 0;
    double longitude = 0;
    bool hasGps = false;
};

struct FileEntry {
    QString path;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    qint64 createdMs = 0;
    // The flag shares a word with the 32-bit serial: a scan of a large tree
    // holds one record per file.
    bool hasFileId = false;
    quint32 volumeSerial = 0;
    quint64 fileIndex = 0;
    // Status-change time in nanoseconds since 1970, from the walk; with the
    // file index it tells a file from another put under the same name with
    // the same size and time.
    qint64 changedNs = 0;

    // The media and image fields, read through their names; an entry that no
    // media or image reader touched answers 0, empty and false without
    // holding a block.
    quint64 imageHash() const { return m_media ? m_media->imageHash : 0; }
    bool imageHashValid() const { return m_media && m_media->imageHashValid; }
    qint64 durationMs() const { return m_media ? m_media->durationMs : 0; }
    int width() const { return m_media ? m_media->width : 0; }
    int height() const { return m_media ? m_media->height : 0; }
    QString artist() const { return m_media ? m_media->artist : QString(); }
    QString title() const { return m_media ? m_media->title : QString(); }
    QString album() const { return m_media ? m_media->album : QString(); }
    QString track() const { return m_media ? m_media->track : QString(); }
    QString mediaDateText() const { return m_media ? m_media->mediaDateText : QString(); }
    qint64 mediaDateMs() const { return m_media ? m_media->mediaDateMs : 0; }
    double latitude() const { return m_media ? m_media->latitude : 0; }
    double longitude() const { return m_media ? m_media->longitude : 0; }
    bool hasGps() const { return m_media && m_media->hasGps; }
    bool hasMedia() const { return bool(m_media); }

    void setImageHash(quint64 v) { media().imageHash = v; }
    void setImageHashValid(bool v) { media().imageHashValid = v; }
    void setDurationMs(qint64 v) { media().durationMs = v; }
    void setWidth(int v) { media().width = v; }
    void setHeight(int v) { media().height = v; }
    void setArtist(const QString &v) { media().artist = v; }
    void setTitle(const QString &v) { media().title = v; }
    void setAlbum(const QString &v) { media().album = v; }
    void setTrack(const QString &v) { media().track = v; }
    void setMediaDateText(const QString &v) { media().mediaDateText = v; }
    void setMediaDateMs(qint64 v) { media().mediaDateMs = v; }
    void setLatitude(double v) { media().latitude = v; }
    void setLongitude(double v) { media().longitude = v; }
    void setHasGps(bool v) { media().hasGps = v; }

private:
    // Makes the block on first write, and detaches it from the entries this
    // one was copied from.
    MediaFields &media()
    {
        if (!m_media)
            m_media = new MediaFields;
        return *m_media;
    }

    QSharedDataPointer<MediaFields> m_media;
};

struct DuplicateGroup {
    QString key;
    QList<FileEntry> files;
    qint64 reclaimableBytes = 0;
};

struct FolderGroup {
    QString signature;
    QStringList folders;
    int fileCount = 0;
    qint64 totalBytes = 0;
};

struct ScanProgress {
    qint64 enumerated = 0;
    qint64 processed = 0;
    qint64 total = 0;
    QString currentFile;
    QString phase;
};

struct ScanResult {
    QList<DuplicateGroup> groups;
    QList<FolderGroup> folderGroups;
    QList<FileEntry> remainingFiles;
    qint64 filesScanned = 0;
    qint64 reclaimableBytes = 0;
    qint64 elapsedMs = 0;
    qint64 candidateFiles = 0;
    // Folders that could not be read whole (a read error halfway through a
    // listing, no access): their files are missing from the result.
    QStringList unreadableFolders;
    // Names left out because they are not valid in the file-name encoding.
    qint64 skippedNames = 0;
    // Files left out because their path is too long to open by it: no
    // digest, read or removal could reach them.
    qint64 unreachableFiles = 0;
};

QStringList defaultVideoExtensions();
QStringList defaultImageExtensions();
QStringList defaultAudioExtensions();
// The RAW names that includeRaw adds to the image list ("raw" ... "srw").
QStringList rawImageExtensions();

// Registers the three queued record types under their qualified names.
// Safe to call more than once.
void registerScanMetaTypes();

} // namespace KestroCore

// Every member is a number or an implicitly shared Qt value, so the records
// may be moved in memory as bytes: a list of 200,000 entries then grows by
// realloc (pages it doesn't use yet are never touched) instead of by a copy
// that holds the old and the new array at once.
Q_DECLARE_TYPEINFO(KestroCore::FileEntry, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(KestroCore::DuplicateGroup, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(KestroCore::FolderGroup, Q_RELOCATABLE_TYPE);

Q_DECLARE_METATYPE(KestroCore::ScanOptions)
Q_DECLARE_METATYPE(KestroCore::ScanProgress)
Q_DECLARE_METATYPE(KestroCore::ScanResult)
