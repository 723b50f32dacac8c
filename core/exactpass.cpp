// The exact content pass: byte-identical files, through three sieves.
//
//   size        files whose size (> 0) no other file has are dropped unread
//   quick       size text + first and last 4 KiB; files alone under their
//               (size, quick digest) are dropped
//   full        the whole file; equal full digests form a group
//
// then the general match rules refine the groups. Both digests go through
// the fingerprint cache, so an unchanged file is not read on the next scan.
// A file that can't be read, or whose size changed since it was listed, gets
// no digest and joins no group. The digest algorithm is taken once, when the
// pass starts: one scan never compares digests of the two algorithms.

#include "core/exactpass.h"

#include "core/contenthash.h"
#include "core/duplicatescanner.h"
#include "core/fingerprintcache.h"

#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <numeric>

namespace KestroCore {

// One candidate's digests; item i of a map writes only slot i.
struct ExactHashSlot {
    QByteArray quickHash;
    QByteArray fullHash;
    QByteArray cachedFullHash; // found beside the quick digest in the cache
    bool quickIsNew = false;   // computed in this scan, not yet stored
};

namespace {

// Progress rows are sent once per this many finished files, and at the last.
constexpr qint64 kQuickReportInterval = 64;
constexpr qint64 kFullReportInterval = 32;

QByteArray quickKey(qint64 size, const QByteArray &quick)
{
    QByteArray key(reinterpret_cast<const char *>(&size), sizeof size);
    key += quick;
    return key;
}

// Counts finished items and sends the throttled progress rows of one map.
class MapProgress
{
public:
    MapProgress(const ScanContext &context, qint64 enumerated, qint64 total, qint64 interval, const QString &phase)
        : m_context(context)
        , m_enumerated(enumerated)
        , m_total(total)
        , m_interval(interval)
        , m_phase(phase)
    {
        m_context.report(m_enumerated, 0, m_total, QString(), m_phase);
    }

    void finished(const QString &path)
    {
        const qint64 done = m_done.fetch_add(1) + 1;
        if (done % m_interval != 0 && done != m_total)
            return;
        QMutexLocker lock(&m_mutex);
        m_context.report(m_enumerated, done, m_total, path, m_phase);
    }

private:
    const ScanContext &m_context;
    const qint64 m_enumerated;
    const qint64 m_total;
    const qint64 m_interval;
    const QString m_phase;
    std::atomic<qint64> m_done {0};
    QMutex m_mutex;
};

} // namespace

ScanResult scanExact(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context)
{
    const CancelPredicate &isCancelled = context.isCancelled();
    ScanResult result;
    result.filesScanned = files.size();

    QHash<qint64, int> sizeCounts;
    for (const FileEntry &f : std::as_const(files)) {
        if (f.size > 0)
            ++sizeCounts[f.size];
    }
    // Candidates are indices: the caller usually still shares the list, and
    // copying or moving entries out of it would cost a copy of each.
    QList<int> candidates;
    for (int i = 0; i < files.size(); ++i) {
        const qint64 size = files.at(i).size;
        if (size > 0 && sizeCounts.value(size) >= 2)
            candidates.append(i);
    }
    sizeCounts.clear();
    result.candidateFiles = candidates.size();

    QThreadPool *pool = context.pool();
    const int algorithm = context.algorithm();
    const int digestLength = contentHashLength(algorithm);
    FingerprintCache cache(context.dataDirectory(), algorithm);
    if (!candidates.isEmpty())
        cache.prepare(pool);

    // Sized once, and written through a raw pointer, so that no map item can
    // make the list detach under another.
    QList<ExactHashSlot> slotList(candidates.size());
    ExactHashSlot *const hashes = slotList.data();
    const FileEntry *const allEntries = std::as_const(files).constData();
    const int *const candidateIndex = candidates.constData();
    const auto entry = [&](int c) -> const FileEntry & { return allEntries[candidateIndex[c]]; };

    // Every candidate shares its size with another one.
    QList<int> quickWork(candidates.size());
    std::iota(quickWork.begin(), quickWork.end(), 0);
    {
        MapProgress progress(context, result.filesScanned, quickWork.size(), kQuickReportInterval,
                             Phase::QuickHash);
        QtConcurrent::blockingMap(pool, quickWork, [&](int i) {
            if (isCancelledNow(isCancelled))
                return;
            const FileEntry &f = entry(i);
            ExactHashSlot &slot = hashes[i];
            // The full digest comes with the same read of the entry, so the
            // full stage needn't read it again.
            cache.loadBoth(f.path, stampOf(f), slot.quickHash, slot.cachedFullHash);
            if (slot.quickHash.isEmpty()) {
                slot.quickHash = quickContentHash(f.path, algorithm, fileCheckOf(f));
                slot.quickIsNew = true;
            }
            progress.finished(f.path);
        });
    }
    if (isCancelledNow(isCancelled))
        return result;

    QHash<QByteArray, QList<int>> quickGroups;
    for (const int i : std::as_const(quickWork))
        quickGroups[quickKey(entry(i).size, hashes[i].quickHash)].append(i);
    QList<int> fullWork;
    QList<int> quickOnly;
    for (const QList<int> &g : std::as_const(quickGroups)) {
        if (g.size() > 1)
            fullWork.append(g);
        else
            quickOnly.append(g.first());
    }
    quickGroups.clear();
    // A file that goes on to the full stage stores both digests there in
    // one write; on a first scan the entry writes are most of the cost.
    QtConcurrent::blockingMap(pool, quickOnly, [&](int i) {
        ExactHashSlot &slot = hashes[i];
        if (slot.quickIsNew && !isCancelledNow(isCancelled)) {
            const FileEntry &f = entry(i);
            cache.store(f.path, stampOf(f), slot.quickHash, slot.cachedFullHash);
        }
        slot.quickHash.clear();
        slot.cachedFullHash.clear();
    });
    quickOnly.clear();
    // Largest first, so that the longest reads don't start last and leave
    // the other threads idle at the end.
    std::stable_sort(fullWork.begin(), fullWork.end(),
                     [&](int a, int b) { return entry(a).size > entry(b).size; });

    {
        MapProgress progress(context, result.filesScanned, fullWork.size(), kFullReportInterval,
                             Phase::FullHash);
        QtConcurrent::blockingMap(pool, fullWork, [&](int i) {
            if (isCancelledNow(isCancelled))
                return;
            const FileEntry &f = entry(i);
            ExactHashSlot &slot = hashes[i];
            if (!slot.cachedFullHash.isEmpty()) {
                slot.fullHash = std::move(slot.cachedFullHash);
            } else {
                slot.fullHash = fullContentHash(f.path, algorithm, fileCheckOf(f), isCancelled);
                if (slot.fullHash.size() == digestLength)
                    cache.store(f.path, stampOf(f), slot.quickHash, slot.fullHash);
                else if (slot.quickIsNew && !isCancelledNow(isCancelled))
                    cache.store(f.path, stampOf(f), slot.quickHash, {});
            }
            slot.cachedFullHash.clear();
            slot.quickHash.clear();
            progress.finished(f.path);
        });
    }
    if (isCancelledNow(isCancelled))
        return result;

    // Members go back to input order below, and the final sort breaks ties
    // by path, so that no order in the result rests on hashing.
    QHash<QByteArray, int> groupOf;
    QList<QList<int>> fullGroups;
    for (const int i : std::as_const(fullWork)) {
        const QByteArray &digest = hashes[i].fullHash;
        if (digest.isEmpty())
            continue;
        const auto it = groupOf.constFind(digest);
        if (it != groupOf.constEnd()) {
            fullGroups[*it].append(i);
        } else {
            groupOf.insert(digest, int(fullGroups.size()));
            fullGroups.append(QList<int> {i});
        }
    }

    QList<DuplicateGroup> groups;
    for (QList<int> &members : fullGroups) {
        if (members.size() < 2)
            continue;
        std::sort(members.begin(), members.end()); // back to input order
        QList<FileEntry> groupFiles;
        groupFiles.reserve(members.size());
        for (const int i : std::as_const(members))
            groupFiles.append(entry(i));
        groups.append(context.makeGroup(QString::fromLatin1(hashes[members.first()].fullHash.toHex()),
                                        std::move(groupFiles)));
    }
    slotList.clear();

    groups = DuplicateScanner::refineGroupsByKeys(std::move(groups), options, isCancelled);
    for (const DuplicateGroup &g : std::as_const(groups))
        result.reclaimableBytes += g.reclaimableBytes;
    // Ties go by the first path, so that the order never rests on hashing.
    std::stable_sort(groups.begin(), groups.end(), [](const DuplicateGroup &a, const DuplicateGroup &b) {
        if (a.reclaimableBytes != b.reclaimableBytes)
            return a.reclaimableBytes > b.reclaimableBytes;
        return a.files.constFirst().path < b.files.constFirst().path;
    });
    result.groups = std::move(groups);
    return result;
}

} // namespace KestroCore
