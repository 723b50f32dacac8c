/*
 * Holds what the passes of one scan share: a private thread pool, the digest algorithm, the
 * callbacks and a mutex-guarded store of image metadata. The constructor sizes the pool and the
 * destructor drains it. Store records are filled in parts under their path, then removed when
 * taken. Groups are built from their files alone, without any context state.
 */
#include "core/scancontext.h"

#include "core/duplicatescanner.h"
#include "core/enginesettings.h"

#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace KestroCore {

namespace {

// More threads than this bring nothing on a desktop disk and cost memory
// (each reader keeps its own buffer).
constexpr int kDefaultThreadCap = 8;

// Sizes 100, 100 and 40 give 240 - 100 = 140; if both 100s are one physical file, 140 - 100 = 40.
// An empty list or a single file gives 0.
qint64 reclaimableBytesOf(const QList<FileEntry> &files)
{
    qint64 sum = 0;
    qint64 largest = 0;
    QSet<QPair<quint32, quint64>> seen;
    for (const FileEntry &f : files) {
        // Without a usable id, two entries can't be shown to be one file, so each counts in full.
        if (f.hasFileId && f.fileIndex != 0) {
            if (seen.contains({f.volumeSerial, f.fileIndex}))
                continue;
            seen.insert({f.volumeSerial, f.fileIndex});
        }
        sum += f.size;
        largest = std::max(largest, f.size);
    }
    return sum - largest;
}

} // namespace

// The caller must hold m_mutex for as long as it uses the returned reference, which points into
// m_records.
ProbedImageMetadata::Record &ProbedImageMetadata::recordOf(const QString &path, qint64 size, qint64 mtimeMs)
{
    Record &record = m_records[path];
    if (record.size != size || record.mtimeMs != mtimeMs) {
        record = Record();
        record.size = size;
        record.mtimeMs = mtimeMs;
    }
    return record;
}

void ProbedImageMetadata::keepEntry(const QString &path, qint64 size, qint64 mtimeMs, bool found,
                                    const ImageFeatureCacheEntry &entry)
{
    QMutexLocker lock(&m_mutex);
    Record &record = recordOf(path, size, mtimeMs);
    record.entryLooked = true;
    record.entryFound = found;
    record.entry = found ? entry : ImageFeatureCacheEntry();
}

void ProbedImageMetadata::keep(const QString &path, qint64 size, qint64 mtimeMs, const ImageMetadataFields &fields)
{
    QMutexLocker lock(&m_mutex);
    recordOf(path, size, mtimeMs).fields = fields;
}

ProbedImageMetadata::Record ProbedImageMetadata::take(const QString &path, qint64 size, qint64 mtimeMs)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_records.constFind(path);
    if (it == m_records.cend())
        return {};
    const Record record = it.value();
    m_records.erase(it);
    // The record is already erased here, so a stale one is dropped too, not left for a later call.
    if (record.size != size || record.mtimeMs != mtimeMs)
        return {};
    return record;
}

ScanContext::ScanContext(int threadCount, int algorithm, const QString &dataDirectory, ProgressCallback onProgress,
                         CancelPredicate isCancelled)
    : m_pool(std::make_unique<QThreadPool>())
    , m_algorithm(algorithm == EngineSettings::Blake3 ? int(EngineSettings::Blake3) : int(EngineSettings::Md5))
    , m_dataDirectory(dataDirectory)
    , m_onProgress(std::move(onProgress))
    , m_isCancelled(std::move(isCancelled))
{
    m_pool->setMaxThreadCount(resolvedThreadCount(threadCount));
}

ScanContext::~ScanContext()
{
    // Waiting in the body keeps the members alive for running tasks; m_probedImageMetadata,
    // declared last, would otherwise be destroyed before the pool.
    m_pool->waitForDone();
}

int ScanContext::resolvedThreadCount(int threadCount)
{
    if (threadCount > 0)
        return threadCount;
    // An ideal count of 16 gives 8, while an explicit 16 is returned above uncapped.
    return std::clamp(QThread::idealThreadCount(), 1, kDefaultThreadCap);
}

int ScanContext::threadCount() const
{
    return m_pool->maxThreadCount();
}

void ScanContext::report(qint64 enumerated, qint64 processed, qint64 total, const QString &currentFile,
                         const QString &phase) const
{
    DuplicateScanner::reportProgress(m_onProgress, enumerated, processed, total, currentFile, phase);
}

DuplicateGroup ScanContext::makeGroup(const QString &key, QList<FileEntry> files)
{
    DuplicateGroup g;
    g.key = key;
    // Must come before the move below, which gives the list away.
    g.reclaimableBytes = reclaimableBytesOf(files);
    g.files = std::move(files);
    return g;
}

} // namespace KestroCore
