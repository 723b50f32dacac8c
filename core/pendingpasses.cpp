// Passes whose real bodies live elsewhere once written. Each stub keeps the
// pipeline whole meanwhile: it finds nothing and reads nothing.

#include "core/duplicatescanner.h"
#include "core/foldergroups.h"

namespace KestroCore {

ScanResult DuplicateScanner::scanSampledContent(QList<FileEntry> files, const ScanOptions &,
                                                const ProgressCallback &onProgress, const CancelPredicate &,
                                                qint64 prefixLength)
{
    reportProgress(onProgress, files.size(), 0, files.size(), QString(),
                   prefixLength > 0 ? Phase::PrefixHash : Phase::SampleHash);
    return {};
}

ScanResult DuplicateScanner::scanSimilarContent(QList<FileEntry>, const ScanOptions &, const ProgressCallback &,
                                                const CancelPredicate &)
{
    return {};
}

QList<FolderGroup> findDuplicateFolders(const QList<FileEntry> &)
{
    return {};
}

QList<FileEntry> collectRemainingFiles(const QList<FileEntry> &, const QList<DuplicateGroup> &, bool)
{
    return {};
}

} // namespace KestroCore
