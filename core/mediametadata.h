#pragma once

#include "core/fileenumeration.h"
#include "core/scancontext.h"
#include "core/scanrecords.h"

#include <functional>

namespace KestroPlatform {
class MediaInfoHandle;
}

namespace KestroCore {

// Reads durations, tags, dimensions, dates and GPS of media files: audio
// through TagLib, video and images through MediaInfoLib, and an image's
// shot time and position from its EXIF when MediaInfoLib reports none.
class MediaMetadata
{
public:
    using Progress = std::function<void(qint64 done, qint64 total, const QString &path)>;

    // The scan's rules need media fields.
    static bool needsMetadata(const ScanOptions &options);
    // Fills the media fields of every file on the scan's pool; returns the
    // number of fields filled. In the image mode an image's width and height
    // are those of the picture as stored: from its image feature cache
    // entry, else its header, and from MediaInfoLib only when neither has
    // them. MediaInfoLib is opened on an image only for what it alone gives
    // (shot time, position, tag rules) or for a size found nowhere else, and
    // not at all when the cache entry holds what it gave for the file.
    static qint64 enrich(QList<FileEntry> &files, const ScanOptions &options, const ScanContext &context,
                         const Progress &onProgress);
    // Fills one file's fields for options.searchMode; returns fields filled.
    // Safe on any thread.
    static int probe(FileEntry &entry, const ScanOptions &options);

    // Seam: the image probe that probe() runs (probeImage unless replaced).
    // Returns the one it replaces; nullptr puts probeImage back.
    using ImageProbe = int (*)(FileEntry &entry);
    static ImageProbe setImageProbe(ImageProbe imageProbe);

    // Fill only what is still empty: duration, artist, title, album, track.
    static int probeAudio(FileEntry &entry);
    // Replaces duration, title, recording date and director (as artist).
    static int probeVideo(FileEntry &entry);
    // Width and height, shot time and GPS position.
    static int probeImage(FileEntry &entry);
    static void readDimensions(FileEntry &entry, const KestroPlatform::MediaInfoHandle &handle, int &count,
                               int streamKind);
    static QString mediaInfoField(const KestroPlatform::MediaInfoHandle &handle, int streamKind,
                                  const QString &name);

    // A recording date as MediaInfoLib gives it: trimmed and cut to 19
    // characters into text; ms the local time it reads as, 0 when it reads
    // as none. False when raw is empty.
    static bool parseMediaDate(const QString &raw, QString &text, qint64 &ms);
    // Both coordinates convert: true, with the values.
    static bool parseGps(const QString &latitude, const QString &longitude, double &lat, double &lon);
};

} // namespace KestroCore
