#pragma once

#include "core/fileenumeration.h"
#include "core/scanrecords.h"

#include <functional>

namespace KestroCore {

// Reads durations, tags, dimensions, dates and GPS of media files.
class MediaMetadata
{
public:
    using Progress = std::function<void(qint64 done, qint64 total, const QString &path)>;

    // The scan's rules need media fields.
    static bool needsMetadata(const ScanOptions &options);
    // Fills the media fields of every file; returns the number of fields filled.
    static qint64 enrich(QList<FileEntry> &files, const ScanOptions &options, const CancelPredicate &isCancelled,
                         const Progress &onProgress);
    // Fills one file's fields for options.searchMode; returns fields filled.
    static int probe(FileEntry &entry, const ScanOptions &options);
};

} // namespace KestroCore
