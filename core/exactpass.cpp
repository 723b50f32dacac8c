// The exact content pass: byte-identical files, through three sieves.
//
//   size        files whose size (> 0) no other file has are dropped unread
//   quick       size text + first and last 4 KiB; files alone under their
//               (size, quick digest) are dropped
//   full        the whole file; equal full digests form a group
//
// then the general match rules refine the groups. Both digests of a file of
// at least FingerprintCache::kMinCachedBytes go through the fingerprint
// cache, so such a file is not read again on the next scan while unchanged.
// A file that can't be read, or whose size changed since it was listed, gets
// no digest and joins no group. The digest algorithm is taken once, when the
// pass starts: one scan never compares digests of the two algorithms.

#include "core/exactpass.h"

#include "core/contenthash.h"
#include "core/duplicatescanner.h"
#include "core/fingerprintcache.h"
#include "platform/memory.h"

#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <numeric>
#include <vector>

namespace KestroCore {

namespace {

// A digest kept inline: a slot per candidate of a large tree would otherwise
// cost a heap block per digest.
struct InlineDigest {
    quint8 length = 0;
    std::array<char, 32> bytes {};

    void set(const QByteArray &d)
    {
        length = quint8(d.size() <= int(bytes.size()) ? d.size() : 0);
        std::copy_n(d.constData(), length, bytes.data());
    }
    QByteArray toByteArray() const { return QByteArray(bytes.data(), length); }
    bool isEmpty() const { return length == 0; }
    void clear() { length = 0; }
    int compare(const InlineDigest &o) const
    {
        if (length != o.length)
            return length < o.length ? -1 : 1;
        return std::memcmp(bytes.data(), o.bytes.data(), length);
    }
};

} // namespace

// One candidate's digests; item i of a map writes only slot i.
struct ExactHashSlot {
    InlineDigest quick;
    // Found beside the quick digest in the cache, or computed in the full stage.
    InlineDigest full;
    bool quickIsNew = false; // computed in this scan, for a file the cache keeps; not yet stored
};

namespace {

// Progress rows are sent once per this many finished files, and at the last.
constexpr qint64 kQuickReportInterval = 64;
constexpr qint64 kFullReportInterval = 32;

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
    // Small files are hashed every time (FingerprintCache::keeps): a tree of
    // them makes no cache folder at all.
    const bool anyKept = std::any_of(candidates.cbegin(), candidates.cend(),
                                     [&](int i) { return FingerprintCache::keeps(files.at(i).size); });
    if (anyKept) {
        cache.prepare(pool);
        // Listing the cache left its name blocks free in the pool threads'
        // heaps; the slots below come on top of the whole file list.
        KestroPlatform::releaseFreedMemory();
    }

    // Sized once, and written through a raw pointer, so that no map item can
    // make the list detach under another.
    std::vector<ExactHashSlot> slotList(size_t(candidates.size()));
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
            QByteArray quick;
            QByteArray cachedFull;
            if (FingerprintCache::keeps(f.size))
                cache.loadBoth(f.path, stampOf(f), quick, cachedFull);
            if (quick.isEmpty()) {
                quick = quickContentHash(f.path, algorithm, fileCheckOf(f));
                slot.quickIsNew = FingerprintCache::keeps(f.size);
            }
            slot.quick.set(quick);
            slot.full.set(cachedFull);
            progress.finished(f.path);
        });
    }
    if (isCancelledNow(isCancelled))
        return result;

    // Runs of equal (size, quick digest) by sorting, not hashing: a hash of
    // keys per candidate costs more memory than the whole file list. An
    // empty quick digest leaves the size alone as the key.
    const auto quickLess = [&](int a, int b) {
        const qint64 sa = entry(a).size;
        const qint64 sb = entry(b).size;
        if (sa != sb)
            return sa < sb;
        const int c = hashes[a].quick.compare(hashes[b].quick);
        return c != 0 ? c < 0 : a < b;
    };
    std::sort(quickWork.begin(), quickWork.end(), quickLess);
    QList<int> fullWork;
    QList<int> quickOnly;
    for (qsizetype i = 0; i < quickWork.size();) {
        qsizetype j = i + 1;
        while (j < quickWork.size() && entry(quickWork[i]).size == entry(quickWork[j]).size
               && hashes[quickWork[i]].quick.compare(hashes[quickWork[j]].quick) == 0)
            ++j;
        QList<int> &into = j - i > 1 ? fullWork : quickOnly;
        for (qsizetype k = i; k < j; ++k)
            into.append(quickWork[k]);
        i = j;
    }
    quickWork = QList<int>();
    // A file that goes on to the full stage stores both digests there in
    // one write; on a first scan the entry writes are most of the cost.
    QtConcurrent::blockingMap(pool, quickOnly, [&](int i) {
        ExactHashSlot &slot = hashes[i];
        if (slot.quickIsNew && !isCancelledNow(isCancelled)) {
            const FileEntry &f = entry(i);
            cache.store(f.path, stampOf(f), slot.quick.toByteArray(), slot.full.toByteArray());
        }
        slot.quick.clear();
        slot.full.clear();
    });
    quickOnly = QList<int>();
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
            if (slot.full.isEmpty()) {
                const QByteArray full = fullContentHash(f.path, algorithm, fileCheckOf(f), isCancelled);
                slot.full.set(full);
                if (full.size() == digestLength && FingerprintCache::keeps(f.size))
                    cache.store(f.path, stampOf(f), slot.quick.toByteArray(), full);
                else if (slot.quickIsNew && !isCancelledNow(isCancelled))
                    cache.store(f.path, stampOf(f), slot.quick.toByteArray(), {});
            }
            slot.quick.clear();
            progress.finished(f.path);
        });
    }
    if (isCancelledNow(isCancelled))
        return result;

    // Equal full digests by sorting too; members go back to input order, and
    // the final sort breaks ties by path, so no order rests on hashing.
    QList<int> byFull;
    byFull.reserve(fullWork.size());
    for (const int i : std::as_const(fullWork)) {
        if (!hashes[i].full.isEmpty())
            byFull.append(i);
    }
    fullWork = QList<int>();
    std::sort(byFull.begin(), byFull.end(), [&](int a, int b) {
        const int c = hashes[a].full.compare(hashes[b].full);
        return c != 0 ? c < 0 : a < b;
    });
    // The runs of equal digests, as candidate indices and one key each; the
    // slots go before a single group is made, so that the two never take
    // memory at the same time.
    QByteArray runDigests; // one digest per run, back to back
    QList<qsizetype> runStart;
    QList<int> members;
    for (qsizetype i = 0; i < byFull.size();) {
        qsizetype j = i + 1;
        while (j < byFull.size() && hashes[byFull[i]].full.compare(hashes[byFull[j]].full) == 0)
            ++j;
        if (j - i > 1) {
            runDigests += hashes[byFull[i]].full.toByteArray();
            runStart.append(members.size());
            for (qsizetype k = i; k < j; ++k)
                members.append(candidateIndex[byFull[k]]);
        }
        i = j;
    }
    runStart.append(members.size());
    byFull = QList<int>();
    std::vector<ExactHashSlot>().swap(slotList);
    candidates = QList<int>();

    // When the pass owns the list (the scan hands it over), entries are moved
    // into the groups instead of copied, and those that join no group are
    // let go first, so that their room is free for the groups.
    FileEntry *const ownEntries = files.isDetached() ? files.data() : nullptr;
    if (ownEntries) {
        std::vector<bool> grouped(size_t(files.size()), false);
        for (const int m : std::as_const(members))
            grouped[size_t(m)] = true;
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (!grouped[size_t(i)])
                ownEntries[i] = FileEntry();
        }
    }
    // The pool threads' read and cache blocks and the paths just let go are
    // free but still resident; hand them back before the groups take room.
    KestroPlatform::releaseFreedMemory();
    QList<DuplicateGroup> groups;
    const qsizetype runs = runStart.size() - 1;
    groups.reserve(runs);
    for (qsizetype g = 0; g < runs; ++g) {
        QList<FileEntry> groupFiles;
        groupFiles.reserve(runStart[g + 1] - runStart[g]);
        for (qsizetype k = runStart[g]; k < runStart[g + 1]; ++k) {
            if (ownEntries)
                groupFiles.append(std::move(ownEntries[members[k]]));
            else
                groupFiles.append(allEntries[members[k]]);
        }
        const QByteArray digest = runDigests.mid(g * digestLength, digestLength);
        groups.append(context.makeGroup(QString::fromLatin1(digest.toHex()), std::move(groupFiles)));
    }
    runDigests = QByteArray();
    members = QList<int>();

    groups = refineGroupsByKeys(std::move(groups), options, isCancelled);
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
