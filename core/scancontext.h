#pragma once

// What every pass of one scan shares, handed down explicitly instead of read
// from globals: the callbacks, the scan's own thread pool, the digest
// algorithm and the data folder (taken once, when the scan starts, so that a
// change of a setting applies to the next scan). The toolkit's global pool
// is never touched: its raster painter splits large image conversions over
// it and waits for them on the GUI thread.

#include "core/fileenumeration.h"
#include "core/imagefeaturecache.h"
#include "core/scanrecords.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

class QThreadPool;

namespace KestroCore {

// What the metadata stage learnt of an image, waiting for the similar-image
// pass of the same scan: the feature cache entry it loaded (so that the pass
// opens no entry a second time) and what its probe gave (for the pass to keep
// in that entry). A record is for one version of the file and is handed out
// once.
class ProbedImageMetadata
{
public:
    struct Record {
        qint64 size = 0;
        qint64 mtimeMs = 0;
        ImageMetadataFields fields;   // read is false when no probe ran
        bool entryLooked = false;     // the stage looked the entry up
        bool entryFound = false;
        ImageFeatureCacheEntry entry; // when entryFound
    };

    void keepEntry(const QString &path, qint64 size, qint64 mtimeMs, bool found, const ImageFeatureCacheEntry &entry);
    void keep(const QString &path, qint64 size, qint64 mtimeMs, const ImageMetadataFields &fields);
    // An empty record when nothing was kept for this version of the file.
    Record take(const QString &path, qint64 size, qint64 mtimeMs);

private:
    // The record of this version of the file, made afresh for another.
    Record &recordOf(const QString &path, qint64 size, qint64 mtimeMs);

    QMutex m_mutex;
    QHash<QString, Record> m_records;
};

class ScanContext
{
public:
    // threadCount < 1 means the ideal thread count clamped to 1..8.
    ScanContext(int threadCount, int algorithm, const QString &dataDirectory, ProgressCallback onProgress = {},
                CancelPredicate isCancelled = {});
    // Waits for the pool's threads to finish.
    ~ScanContext();
    ScanContext(const ScanContext &) = delete;
    ScanContext &operator=(const ScanContext &) = delete;

    // The cap a thread count asks for: the count itself, or the ideal thread
    // count clamped to 1..8 for 0 and below.
    static int resolvedThreadCount(int threadCount);

    // Every parallel map of the scan runs here, at most threadCount() at once.
    QThreadPool *pool() const { return m_pool.get(); }
    int threadCount() const;
    // EngineSettings::Md5 or EngineSettings::Blake3.
    int algorithm() const { return m_algorithm; }
    // Empty: no caches.
    const QString &dataDirectory() const { return m_dataDirectory; }

    const ProgressCallback &onProgress() const { return m_onProgress; }
    const CancelPredicate &isCancelled() const { return m_isCancelled; }
    bool cancelled() const { return isCancelledNow(m_isCancelled); }
    void report(qint64 enumerated, qint64 processed, qint64 total, const QString &currentFile,
                const QString &phase) const;

    // The one way a group is made, by every pass (those that run without a
    // context too, hence static): key, files in the given order, and the
    // bytes that removing all but the largest file frees (the sum of the
    // sizes minus the largest; names of one physical file, equal device and
    // inode, count once, since deleting a second name frees nothing).
    static DuplicateGroup makeGroup(const QString &key, QList<FileEntry> files);

    // Safe on any thread.
    ProbedImageMetadata &probedImageMetadata() const { return m_probedImageMetadata; }

private:
    std::unique_ptr<QThreadPool> m_pool;
    int m_algorithm;
    QString m_dataDirectory;
    ProgressCallback m_onProgress;
    CancelPredicate m_isCancelled;
    mutable ProbedImageMetadata m_probedImageMetadata;
};

} // namespace KestroCore
