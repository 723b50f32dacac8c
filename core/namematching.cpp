// Similar names: edit distances bounded by the tolerance, and single-linkage
// clusters of the names within it. Only names whose lengths differ by at
// most the tolerance are compared, each distinct name once.

#include "core/namematching.h"

#include "core/groupfinishing.h"
#include "core/matchkeys.h"
#include "core/scancontext.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

namespace KestroCore {

namespace {

// Clustering polls the cancel predicate once per this many name comparisons.
constexpr int kClusterCancelPollInterval = 4096;

// Single-linkage clusters of names within tol edits. Equal names are joined
// first and one representative of each distinct name is compared, which
// gives the same clusters with far fewer distance computations.
QList<int> clusterNames(const QStringList &names, int tol, const CancelPredicate &isCancelled)
{
    const int n = int(names.size());
    // A union-find forest: an index that is its own parent is the root of a cluster. The caller
    // must go through findRoot, as an entry may point to an inner node rather than the root.
    QList<int> parents(n);
    for (int i = 0; i < n; ++i)
        parents[i] = i;

    QHash<QString, int> firstOfName;
    QList<int> reps;
    for (int i = 0; i < n; ++i) {
        const auto it = firstOfName.constFind(names.at(i));
        if (it == firstOfName.constEnd()) {
            firstOfName.insert(names.at(i), i);
            reps.append(i);
        } else {
            const int a = findRoot(parents, it.value());
            const int b = findRoot(parents, i);
            if (a != b)
                parents[b] = a;
        }
    }
    if (tol == 0)
        return parents;

    QHash<qsizetype, QList<int>> byLength;
    // Lengths are a cheap first test, since each edit changes the length by at most one. byLength
    // isn't changed after this loop, so the pointers collected in longer stay valid.
    for (int r : std::as_const(reps))
        byLength[names.at(r).size()].append(r);

    int sincePoll = 0;
    for (auto it = byLength.cbegin(); it != byLength.cend(); ++it) {
        const qsizetype len = it.key();
        const QList<int> &same = it.value();
        QList<const QList<int> *> longer;
        // Looking only at longer names visits each pair once. With tol 2, length 5 is compared
        // with 5, 6 and 7; lengths 3 and 4 reach 5 from their own turn.
        for (int d = 1; d <= tol; ++d) {
            const auto l = byLength.constFind(len + d);
            if (l != byLength.cend())
                longer.append(&l.value());
        }
        for (int ai = 0; ai < same.size(); ++ai) {
            const int i = same.at(ai);
            const auto compare = [&](int j) {
                if (++sincePoll >= kClusterCancelPollInterval) {
                    sincePoll = 0;
                    if (isCancelledNow(isCancelled))
                        return false;
                }
                const int ri = findRoot(parents, i);
                const int rj = findRoot(parents, j);
                // Names already in one cluster skip the costly distance. Links chain: with tol 1,
                // "abc" joins "abd" and "abd" joins "aed", so all three share a cluster although
                // "abc" and "aed" are 2 apart.
                if (ri != rj && boundedLevenshtein(names.at(i), names.at(j), tol) <= tol)
                    parents[rj] = ri;
                return true;
            };
            for (int bj = ai + 1; bj < same.size(); ++bj) {
                if (!compare(same.at(bj)))
                    return parents;
            }
            for (const QList<int> *other : std::as_const(longer)) {
                for (int j : *other) {
                    if (!compare(j))
                        return parents;
                }
            }
        }
    }
    return parents;
}

} // namespace

QList<QList<FileEntry>> clusterFilesByName(QList<FileEntry> files, const ScanOptions &options,
                                           const CancelPredicate &isCancelled, QStringList *firstNames)
{
    // All keys are taken before the loop below moves the entries out of files. They leave out the
    // extension, so "a.jpg" and "a.png" are equal names here.
    QStringList names;
    names.reserve(files.size());
    for (const FileEntry &f : std::as_const(files))
        names.append(fileNameKey(f.path, options.criteria));
    QList<int> parents = clusterNames(names, std::max(0, options.criteria.textTolerance), isCancelled);

    // Clusters come in the order of their first file, files keep their input order, and clusters
    // of one are included. firstNames is appended to in step with clusters, so it should be passed
    // in empty for the indexes to match.
    QHash<int, int> clusterOfRoot;
    QList<QList<FileEntry>> clusters;
    for (int i = 0; i < files.size(); ++i) {
        const int root = findRoot(parents, i);
        auto it = clusterOfRoot.find(root);
        if (it == clusterOfRoot.end()) {
            it = clusterOfRoot.insert(root, int(clusters.size()));
            clusters.append(QList<FileEntry>());
            if (firstNames)
                firstNames->append(names.at(i));
        }
        clusters[it.value()].append(std::move(files[i]));
    }
    return clusters;
}

// Gives the exact distance when it is within bound, else some value above bound, which need not be
// the distance. Expects bound >= 0. It counts UTF-16 units, so a character outside the basic plane
// counts as two.
int boundedLevenshtein(const QString &a, const QString &b, int bound)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > bound)
        return bound + 1;
    if (n == 0)
        return int(m);
    if (m == 0)
        return int(n);
    QVarLengthArray<int, 128> prev(m + 1);
    QVarLengthArray<int, 128> cur(m + 1);
    for (qsizetype j = 0; j <= m; ++j)
        prev[j] = int(j);
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    for (qsizetype i = 1; i <= n; ++i) {
        cur[0] = int(i);
        int rowMin = int(i);
        const QChar ca = pa[i - 1];
        for (qsizetype j = 1; j <= m; ++j) {
            const int v = std::min(std::min(cur[j - 1], prev[j]) + 1, prev[j - 1] + (ca != pb[j - 1] ? 1 : 0));
            cur[j] = v;
            rowMin = std::min(rowMin, v);
        }
        // No later cell can be lower than this row's minimum, so the result is settled. "abc" and
        // "xyz" with bound 1 reach a minimum of 2 in the second row and return 2, though the
        // distance is 3.
        if (rowMin > bound)
            return bound + 1;
        // After the swap the finished row is in prev, which is why the result is read from there.
        std::swap(prev, cur);
    }
    return prev[m];
}

// Halves the path as it climbs, so it writes to parents and can't be shared between threads. In
// the chain 3, 2, 1, 0, a call for 3 points 3 at 1 and then returns 0.
int findRoot(QList<int> &parents, int i)
{
    while (parents[i] != i) {
        parents[i] = parents[parents[i]];
        i = parents[i];
    }
    return i;
}

QList<DuplicateGroup> clusterSimilarNames(QList<FileEntry> files, const QString &baseKey,
                                                            const ScanOptions &options,
                                                            const CancelPredicate &isCancelled)
{
    QList<DuplicateGroup> out;
    if (files.size() < 2)
        return out;
    const QString key = baseKey + QStringLiteral("|SFN");
    QList<QList<FileEntry>> clusters = clusterFilesByName(std::move(files), options, isCancelled);
    for (QList<FileEntry> &c : clusters) {
        DuplicateGroup g = finishGroup(ScanContext::makeGroup(key, std::move(c)), options);
        // Checked on the finished group, which drops clusters of one as well as a group left with
        // fewer than two files by finishing.
        if (g.files.size() >= 2)
            out.append(std::move(g));
    }
    return out;
}

} // namespace KestroCore
