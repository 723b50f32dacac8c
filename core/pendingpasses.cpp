// Passes whose real bodies live elsewhere once written. Each stub keeps the
// pipeline whole meanwhile: it finds nothing and reads nothing.

#include "core/duplicatescanner.h"
#include "core/mediametadata.h"

namespace KestroCore {

ScanResult DuplicateScanner::scanSimilarImages(QList<FileEntry>, const ScanOptions &, const ProgressCallback &,
                                               const CancelPredicate &)
{
    return {};
}

bool MediaMetadata::needsMetadata(const ScanOptions &)
{
    return false;
}

qint64 MediaMetadata::enrich(QList<FileEntry> &, const ScanOptions &, const CancelPredicate &, const Progress &)
{
    return 0;
}

int MediaMetadata::probe(FileEntry &, const ScanOptions &)
{
    return 0;
}

} // namespace KestroCore
