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

// The runs of equal full digests, each of two files or more: run g holds
// the files members[start[g]] .. members[start[g + 1] - 1] (positions in the
// file list, in input order) and the g-th digest of digests.
struct DigestRuns {
    QByteArray digests; // back to back, digestLength bytes each
    QList<qsizetype> start;
    QList<int> members;

    qsizetype count() const { return start.size() - 1; }
};

// The candidates: every file whose size (> 0) another file shares, as
// positions in the list. Indices, because the caller usually still shares
// the list, and copying or moving entries out of it would cost a copy of each.
QList<int> filesOfSharedSizeIndices(const QList<FileEntry> &files)
{
    QHash<qint64, int> sizeCounts;
    for (const FileEntry &f : files) {
        if (f.size > 0)
            ++sizeCounts[f.size];
    }
    QList<int> candidates;
    for (int i = 0; i < files.size(); ++i) {
        const qint64 size = files.at(i).size;
        if (size > 0 && sizeCounts.value(size) >= 2)
            candidates.append(i);
    }
    return candidates;
}

// The two hashing stages over the candidates of one call, with their
// digests (one slot per candidate) and the fingerprint cache. The file list
// is only read while the object lives.
class DigestStages
{
public:
    DigestStages(const QList<FileEntry> &files, const ScanContext &context)
        : m_context(context)
        , m_isCancelled(context.isCancelled())
        , m_algorithm(context.algorithm())
        , m_digestLength(contentHashLength(m_algorithm))
        , m_allEntries(files.constData())
        , m_candidates(filesOfSharedSizeIndices(files))
        , m_cache(context.dataDirectory(), m_algorithm)
    {
        // Small files are hashed every time (FingerprintCache::keeps): a
        // tree of them makes no cache folder at all.
        const bool anyKept = std::any_of(m_candidates.cbegin(), m_candidates.cend(), [&](int i) {
            return FingerprintCache::keeps(m_allEntries[i].size);
        });
        if (anyKept) {
            m_cache.prepare(m_context.pool());
            // Listing the cache left its name blocks free in the pool
            // threads' heaps; the slots below come on top of the whole list.
            KestroPlatform::releaseFreedMemory();
        }
        // Sized once, and written through a raw pointer, so that no map item
        // can make the list move under another.
        m_slots.resize(size_t(m_candidates.size()));
        m_hashes = m_slots.data();
    }

    int digestLength() const { return m_digestLength; }
    qsizetype candidateCount() const { return m_candidates.size(); }

    // Quick digests of every candidate, with the full digests the cache
    // keeps beside them. Returns every candidate.
    QList<int> hashQuick(qint64 filesScanned)
    {
        // Every candidate shares its size with another one.
        QList<int> work(m_candidates.size());
        std::iota(work.begin(), work.end(), 0);
        MapProgress progress(m_context, filesScanned, work.size(), kQuickReportInterval, Phase::QuickHash);
        QtConcurrent::blockingMap(m_context.pool(), work, [&](int i) {
            if (isCancelledNow(m_isCancelled))
                return;
            const FileEntry &f = entry(i);
            ExactHashSlot &slot = m_hashes[i];
            // The full digest comes with the same read of the entry, so the
            // full stage needn't read it again.
            QByteArray quick;
            QByteArray cachedFull;
            if (FingerprintCache::keeps(f.size))
                m_cache.loadBoth(f.path, stampOf(f), quick, cachedFull);
            if (quick.isEmpty()) {
                quick = quickContentHash(f.path, m_algorithm, fileCheckOf(f));
                slot.quickIsNew = FingerprintCache::keeps(f.size);
            }
            slot.quick.set(quick);
            slot.full.set(cachedFull);
            progress.finished(f.path);
        });
        return work;
    }

    // The candidates that share (size, quick digest) with another, largest
    // first; the others leave, their new quick digests stored.
    QList<int> quickCollisions(QList<int> quickWork)
    {
        // Runs of equal (size, quick digest) by sorting, not hashing: a hash
        // of keys per candidate costs more memory than the whole file list.
        // An empty quick digest leaves the size alone as the key.
        const auto quickLess = [&](int a, int b) {
            const qint64 sa = entry(a).size;
            const qint64 sb = entry(b).size;
            if (sa != sb)
                return sa < sb;
            const int c = m_hashes[a].quick.compare(m_hashes[b].quick);
            return c != 0 ? c < 0 : a < b;
        };
        std::sort(quickWork.begin(), quickWork.end(), quickLess);
        QList<int> fullWork;
        QList<int> quickOnly;
        for (qsizetype i = 0; i < quickWork.size();) {
            qsizetype j = i + 1;
            while (j < quickWork.size() && entry(quickWork[i]).size == entry(quickWork[j]).size
                   && m_hashes[quickWork[i]].quick.compare(m_hashes[quickWork[j]].quick) == 0)
                ++j;
            QList<int> &into = j - i > 1 ? fullWork : quickOnly;
            for (qsizetype k = i; k < j; ++k)
                into.append(quickWork[k]);
            i = j;
        }
        quickWork = QList<int>();
        // A file that goes on to the full stage stores both digests there in
        // one write; on a first scan the entry writes are most of the cost.
        QtConcurrent::blockingMap(m_context.pool(), quickOnly, [&](int i) {
            ExactHashSlot &slot = m_hashes[i];
            if (slot.quickIsNew && !isCancelledNow(m_isCancelled)) {
                const FileEntry &f = entry(i);
                m_cache.store(f.path, stampOf(f), slot.quick.toByteArray(), slot.full.toByteArray());
            }
            slot.quick.clear();
            slot.full.clear();
        });
        quickOnly = QList<int>();
        // Largest first, so that the longest reads don't start last and leave
        // the other threads idle at the end.
        std::stable_sort(fullWork.begin(), fullWork.end(),
                         [&](int a, int b) { return entry(a).size > entry(b).size; });
        return fullWork;
    }

    // Full digests of the work list's candidates that the cache did not have.
    void hashFull(const QList<int> &work, qint64 filesScanned)
    {
        MapProgress progress(m_context, filesScanned, work.size(), kFullReportInterval, Phase::FullHash);
        QtConcurrent::blockingMap(m_context.pool(), work, [&](int i) {
            if (isCancelledNow(m_isCancelled))
                return;
            const FileEntry &f = entry(i);
            ExactHashSlot &slot = m_hashes[i];
            if (slot.full.isEmpty()) {
                const QByteArray full = fullContentHash(f.path, m_algorithm, fileCheckOf(f), m_isCancelled);
                slot.full.set(full);
                if (full.size() == m_digestLength && FingerprintCache::keeps(f.size))
                    m_cache.store(f.path, stampOf(f), slot.quick.toByteArray(), full);
                else if (slot.quickIsNew && !isCancelledNow(m_isCancelled))
                    m_cache.store(f.path, stampOf(f), slot.quick.toByteArray(), {});
            }
            slot.quick.clear();
            progress.finished(f.path);
        });
    }

    // The runs of equal full digests among the work list's candidates. The
    // slots and candidates go before a single group is made, so that the two
    // never take memory at the same time.
    DigestRuns runsOfEqualFullDigest(QList<int> fullWork)
    {
        // Equal full digests by sorting too; members go back to input order,
        // and the final sort breaks ties by path, so no order rests on hashing.
        QList<int> byFull;
        byFull.reserve(fullWork.size());
        for (const int i : std::as_const(fullWork)) {
            if (!m_hashes[i].full.isEmpty())
                byFull.append(i);
        }
        fullWork = QList<int>();
        std::sort(byFull.begin(), byFull.end(), [&](int a, int b) {
            const int c = m_hashes[a].full.compare(m_hashes[b].full);
            return c != 0 ? c < 0 : a < b;
        });
        DigestRuns runs;
        for (qsizetype i = 0; i < byFull.size();) {
            qsizetype j = i + 1;
            while (j < byFull.size() && m_hashes[byFull[i]].full.compare(m_hashes[byFull[j]].full) == 0)
                ++j;
            if (j - i > 1) {
                runs.digests += m_hashes[byFull[i]].full.toByteArray();
                runs.start.append(runs.members.size());
                for (qsizetype k = i; k < j; ++k)
                    runs.members.append(m_candidates[byFull[k]]);
            }
            i = j;
        }
        runs.start.append(runs.members.size());
        byFull = QList<int>();
        std::vector<ExactHashSlot>().swap(m_slots);
        m_hashes = nullptr;
        m_candidates = QList<int>();
        return runs;
    }

    // After a stop: the slots are let go off the scan thread.
    void releaseSlotsInBackground()
    {
        m_hashes = nullptr;
        releaseInBackground(std::move(m_slots));
    }

private:
    const FileEntry &entry(int c) const { return m_allEntries[m_candidates.constData()[c]]; }

    const ScanContext &m_context;
    const CancelPredicate &m_isCancelled;
    const int m_algorithm;
    const int m_digestLength;
    const FileEntry *const m_allEntries;
    QList<int> m_candidates;
    FingerprintCache m_cache;
    std::vector<ExactHashSlot> m_slots;
    ExactHashSlot *m_hashes = nullptr;
};

// Each file of a run gets the run's number from kFirstContentClass on.
void markContentClasses(const DigestRuns &runs, std::vector<quint32> &contentClasses)
{
    for (qsizetype g = 0; g < runs.count(); ++g) {
        for (qsizetype k = runs.start[g]; k < runs.start[g + 1]; ++k)
            contentClasses[size_t(runs.members[k])] = kFirstContentClass + quint32(g);
    }
}

// One group per run, keyed by its digest in hex. When the pass owns the list
// (the scan hands it over), entries are moved into the groups instead of
// copied, and those that join no group are let go first, so that their room
// is free for the groups.
QList<DuplicateGroup> groupsOfRuns(QList<FileEntry> &files, DigestRuns runs, int digestLength)
{
    const FileEntry *const allEntries = std::as_const(files).constData();
    FileEntry *const ownEntries = files.isDetached() ? files.data() : nullptr;
    if (ownEntries) {
        std::vector<bool> grouped(size_t(files.size()), false);
        for (const int m : std::as_const(runs.members))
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
    groups.reserve(runs.count());
    for (qsizetype g = 0; g < runs.count(); ++g) {
        QList<FileEntry> groupFiles;
        groupFiles.reserve(runs.start[g + 1] - runs.start[g]);
        for (qsizetype k = runs.start[g]; k < runs.start[g + 1]; ++k) {
            if (ownEntries)
                groupFiles.append(std::move(ownEntries[runs.members[k]]));
            else
                groupFiles.append(allEntries[runs.members[k]]);
        }
        const QByteArray digest = runs.digests.mid(g * digestLength, digestLength);
        groups.append(ScanContext::makeGroup(QString::fromLatin1(digest.toHex()), std::move(groupFiles)));
    }
    return groups;
}

// The groups split by the general match rules, totalled and sorted into the
// result, largest reclaimable first; ties go by the first path, so that the
// order never rests on hashing.
void refineAndSortInto(ScanResult &result, QList<DuplicateGroup> groups, const ScanOptions &options,
                       const CancelPredicate &isCancelled)
{
    groups = refineGroupsByKeys(std::move(groups), options, isCancelled);
    for (const DuplicateGroup &g : std::as_const(groups))
        result.reclaimableBytes += g.reclaimableBytes;
    std::stable_sort(groups.begin(), groups.end(), [](const DuplicateGroup &a, const DuplicateGroup &b) {
        if (a.reclaimableBytes != b.reclaimableBytes)
            return a.reclaimableBytes > b.reclaimableBytes;
        return a.files.constFirst().path < b.files.constFirst().path;
    });
    result.groups = std::move(groups);
}

} // namespace

ScanResult scanExact(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context,
                     std::vector<quint32> *contentClasses)
{
    if (contentClasses)
        contentClasses->assign(size_t(files.size()), 0);
    ScanResult result;
    result.filesScanned = files.size();

    DigestStages stages(std::as_const(files), context);
    result.candidateFiles = stages.candidateCount();
    // What a stopped pass held goes off this thread, so that the stop is at once.
    const auto stopped = [&] {
        if (!context.cancelled())
            return false;
        stages.releaseSlotsInBackground();
        releaseInBackground(std::move(files));
        return true;
    };
    QList<int> work = stages.hashQuick(result.filesScanned);
    if (stopped())
        return result;
    work = stages.quickCollisions(std::move(work));
    stages.hashFull(work, result.filesScanned);
    if (stopped())
        return result;

    DigestRuns runs = stages.runsOfEqualFullDigest(std::move(work));
    if (contentClasses)
        markContentClasses(runs, *contentClasses);
    QList<DuplicateGroup> groups = groupsOfRuns(files, std::move(runs), stages.digestLength());
    refineAndSortInto(result, std::move(groups), options, context.isCancelled());
    return result;
}

} // namespace KestroCore
