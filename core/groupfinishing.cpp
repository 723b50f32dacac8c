// Key grouping and group finishing: files grouped by their match keys when
// content is ignored, content groups split further by the same rules, and
// every group tested, measured and sorted in one way.

#include "core/groupfinishing.h"

#include "core/duplicatescanner.h"
#include "core/matchkeys.h"
#include "core/namematching.h"
#include "core/scancontext.h"

#include <QHash>

#include <algorithm>

namespace KestroCore {

namespace {

// Tells refineGroupsByKeys whether a split could change anything. ignoreSameFolderGroups counts
// although it is a test on a finished group: finishGroup applies it, and content groups reach
// finishGroup here only through the split. A rule left out of this list has no effect on content
// groups when it is the only one on.
bool anyRefiningRule(const DuplicateCriteria &c)
{
    return c.sameName || c.sameExtension || c.similarName || c.sameSize || c.sameCreated || c.sameModified
        || c.sameDrive || c.sameFolderName || c.matchFullPath || c.matchPathUnderRoot || c.ignoreSameFolderGroups;
}

// Buckets keyed by the parts, in order of first appearance, each with the
// match key its files share.
struct Buckets {
    // Maps the parts to one position that is valid in both keys and files, so the two lists must
    // grow together. Whole lists are compared, not joined text: {"a|b"} and {"a", "b"} stay apart.
    QHash<QStringList, int> indexOf;
    QStringList keys;
    QList<QList<FileEntry>> files;

    void add(const QStringList &parts, const QString &key, FileEntry file)
    {
        auto it = indexOf.find(parts);
        if (it == indexOf.end()) {
            it = indexOf.insert(parts, int(files.size()));
            // The bucket keeps the key of its first file; keys of later files are ignored.
            keys.append(key);
            files.append(QList<FileEntry>());
        }
        files[it.value()].append(std::move(file));
    }
};

} // namespace

// Reads the first file of a group on a full tie, so no group may be empty; appendGroup lets none
// in.
void sortGroupsByReclaimable(QList<DuplicateGroup> &groups)
{
    // Ties keep a fixed order (key, then first path), so exports repeat.
    std::sort(groups.begin(), groups.end(), [](const DuplicateGroup &a, const DuplicateGroup &b) {
        if (a.reclaimableBytes != b.reclaimableBytes)
            return a.reclaimableBytes > b.reclaimableBytes;
        if (a.key != b.key)
            return a.key < b.key;
        return a.files.constFirst().path < b.files.constFirst().path;
    });
}

// An empty file list is the sign of a rejected group. Its key and reclaimableBytes stay as they
// were, so a caller must test files before using them.
DuplicateGroup finishGroup(DuplicateGroup group, const ScanOptions &options)
{
    if (group.files.size() < 2) {
        group.files.clear();
        return group;
    }
    if (options.criteria.ignoreSameFolderGroups) {
        const QString first = parentFolder(group.files.constFirst().path);
        // One file elsewhere keeps the whole group: /a/x, /a/y and /b/z stay together, while /a/x
        // and /a/y alone are dropped.
        const bool allSame = std::all_of(group.files.cbegin(), group.files.cend(),
                                         [&](const FileEntry &f) { return parentFolder(f.path) == first; });
        if (allSame) {
            group.files.clear();
            return group;
        }
    }
    return group;
}

void appendGroup(ScanResult &result, const ScanOptions &options, DuplicateGroup group)
{
    DuplicateGroup finished = finishGroup(std::move(group), options);
    if (finished.files.isEmpty())
        return;
    // Added only after the test above, since a rejected group still carries its bytes.
    result.reclaimableBytes += finished.reclaimableBytes;
    result.groups.append(std::move(finished));
}

ScanResult groupByKeys(QList<FileEntry> files, const ScanOptions &options, bool withMediaKeys,
                                         const CancelPredicate &isCancelled)
{
    ScanResult result;
    // Counted before the files are moved out, so it includes those that end up in no group.
    result.candidateFiles = files.size();
    const bool similar = options.criteria.similarName;

    Buckets buckets;
    for (FileEntry &f : files) {
        QStringList parts;
        const QString key = buildMatchKey(f, options, withMediaKeys, &parts);
        // A file without parts has nothing to match by and is left out, unless names are compared:
        // then all such files share the bucket of the empty list and are clustered there.
        if (!parts.isEmpty() || similar)
            buckets.add(parts, key, std::move(f));
    }
    files.clear();

    for (int b = 0; b < buckets.files.size(); ++b) {
        if (buckets.files.at(b).size() < 2)
            continue;
        // A stop keeps the groups made so far; they still go through the steps after the loop.
        if (isCancelledNow(isCancelled))
            break;
        const QString bucketKey = buckets.keys.at(b);
        if (!similar) {
            appendGroup(result, options, ScanContext::makeGroup(bucketKey, std::move(buckets.files[b])));
            continue;
        }
        QStringList firstNames;
        QList<QList<FileEntry>> clusters = clusterFilesByName(std::move(buckets.files[b]), options, isCancelled, &firstNames);
        for (int c = 0; c < clusters.size(); ++c) {
            // firstNames runs parallel to clusters. Both values go into one arg call, so a "%2"
            // inside bucketKey stays plain text; key "K" and name "report" give "K|SFN:report".
            appendGroup(result, options,
                        ScanContext::makeGroup(QStringLiteral("%1|SFN:%2").arg(bucketKey, firstNames.at(c)),
                                               std::move(clusters[c])));
        }
    }

    if (options.filter.excludeHardLinked)
        DuplicateScanner::collapseHardLinks(result);
    // Sorted last, so that the order fits the groups as collapseHardLinks leaves them.
    sortGroupsByReclaimable(result.groups);
    return result;
}

QList<DuplicateGroup> refineGroupsByKeys(QList<DuplicateGroup> groups, const ScanOptions &options,
                                                           const CancelPredicate &isCancelled)
{
    if (!anyRefiningRule(options.criteria))
        return groups;
    QList<DuplicateGroup> out;
    for (DuplicateGroup &g : groups) {
        // Groups not yet reached at a stop are left out, not passed on unsplit.
        if (isCancelledNow(isCancelled))
            break;
        out.append(splitGroupByKeys(std::move(g), options, isCancelled));
    }
    return out;
}

// Files that share their parts with no other file of the group drop out: parts x, x, y, z leave
// one group of two.
QList<DuplicateGroup> splitGroupByKeys(DuplicateGroup group, const ScanOptions &options,
                                                         const CancelPredicate &isCancelled)
{
    QList<DuplicateGroup> out;
    if (group.files.size() < 2)
        return out;
    Buckets buckets;
    for (FileEntry &f : group.files) {
        QStringList parts;
        const QString key = buildMatchKey(f, options, false, &parts);
        // Unlike in groupByKeys, files without parts are kept, together in one bucket: their equal
        // content has already matched them.
        buckets.add(parts, key, std::move(f));
    }

    for (int b = 0; b < buckets.files.size(); ++b) {
        if (buckets.files.at(b).size() < 2)
            continue;
        const QString subKey = buckets.keys.at(b);
        if (!options.criteria.similarName) {
            // Only the files were moved out of group, so its key is still readable; "K" and "S"
            // give "K|S".
            const QString key = group.key.isEmpty() ? subKey : group.key + QLatin1Char('|') + subKey;
            // makeGroup runs anew on the smaller set, so the new group doesn't inherit the
            // reclaimable bytes of the old one.
            DuplicateGroup g = finishGroup(ScanContext::makeGroup(key, std::move(buckets.files[b])), options);
            if (g.files.size() >= 2)
                out.append(std::move(g));
            continue;
        }
        QList<DuplicateGroup> clusters = clusterSimilarNames(std::move(buckets.files[b]), subKey, options, isCancelled);
        for (DuplicateGroup &g : clusters) {
            if (!group.key.isEmpty())
                g.key = group.key + QLatin1Char('|') + g.key;
            out.append(std::move(g));
        }
    }
    return out;
}

} // namespace KestroCore
