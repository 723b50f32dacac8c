// Match keys: the general grouping rules and the media rules turned into one
// list of parts per file. Files with equal parts are duplicates under those
// rules. Groups are formed on the parts themselves; the "|"-joined text is
// only what the views show.

#include "core/duplicatescanner.h"

#include "platform/pathrules.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace KestroCore {

namespace {

// Clustering polls the cancel predicate once per this many name comparisons.
constexpr int kClusterCancelPollInterval = 4096;

// Largest size tolerance honoured; larger values (only from a damaged
// setting) would overflow the bucket arithmetic.
constexpr qint64 kMaxSizeTolerance = qint64(1) << 62;

QStringView fileNamePart(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return QStringView(path).mid(slash + 1);
}

// Parent folder path, as QFileInfo::absolutePath gives it for a clean path.
QString parentFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

struct NameParts {
    QString base;   // complete base name
    QString suffix; // text after the last dot
    bool hasSuffix = false;
};

NameParts splitName(QStringView name)
{
    NameParts parts;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        parts.base = name.toString();
    } else {
        parts.base = name.left(dot).toString();
        parts.suffix = name.mid(dot + 1).toString();
        parts.hasSuffix = true;
    }
    return parts;
}

const QRegularExpression &copyMarkerExpression()
{
    // "Copy" must stand as a word, so "photocopy" keeps its name; the CJK
    // markers are written without spaces and need no boundary.
    thread_local const QRegularExpression re(
        QStringLiteral("\\s*(?:-\\s*(?:副本|拷贝|Copy)|[\\(\\[\\{]\\d+[\\)\\]\\}]|副本\\d*|\\bCopy\\d*)$"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString strippedOrOriginal(const QString &base)
{
    const QString stripped = stripCopySuffix(base);
    return stripped.isEmpty() ? base : stripped;
}

QString lowerUnless(const QString &text, bool caseSensitive)
{
    return caseSensitive ? text : text.toLower();
}

QString audioTagValue(const FileEntry &e, const QString &name)
{
    const auto is = [&](const char *latin, const QString &cjk) {
        return name.compare(QLatin1String(latin), Qt::CaseInsensitive) == 0 || name.compare(cjk, Qt::CaseInsensitive) == 0;
    };
    if (is("Artist", QStringLiteral("艺术家")))
        return e.artist;
    if (is("Title", QStringLiteral("标题")))
        return e.title;
    if (is("Album", QStringLiteral("专辑")))
        return e.album;
    if (name.startsWith(QLatin1String("Track"), Qt::CaseInsensitive))
        return e.track;
    return QString();
}

QString videoTagValue(const FileEntry &e, const QString &name)
{
    if (name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0 || name == QStringLiteral("标题"))
        return e.title;
    if (name.contains(QLatin1String("Date"), Qt::CaseInsensitive) || name.contains(QStringLiteral("日期")))
        return e.mediaDateText;
    if (name.compare(QLatin1String("Director"), Qt::CaseInsensitive) == 0 || name == QStringLiteral("导演"))
        return e.artist;
    return QString();
}

int videoBucketWidthMs(const QString &tolerance)
{
    const QTime t = QTime::fromString(tolerance, QStringLiteral("HH:mm:ss.zzz"));
    if (!t.isValid())
        return 1000;
    return std::max(1, QTime(0, 0).msecsTo(t));
}

// Single-linkage clusters of names within tol edits. Equal names are joined
// first and one representative of each distinct name is compared, which
// gives the same clusters with far fewer distance computations.
QList<int> clusterNames(const QStringList &names, int tol, const CancelPredicate &isCancelled)
{
    const int n = int(names.size());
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
            const int a = DuplicateScanner::findRoot(parents, it.value());
            const int b = DuplicateScanner::findRoot(parents, i);
            if (a != b)
                parents[b] = a;
        }
    }
    if (tol == 0)
        return parents;

    QHash<qsizetype, QList<int>> byLength;
    for (int r : std::as_const(reps))
        byLength[names.at(r).size()].append(r);

    int sincePoll = 0;
    for (auto it = byLength.cbegin(); it != byLength.cend(); ++it) {
        const qsizetype len = it.key();
        const QList<int> &same = it.value();
        QList<const QList<int> *> longer;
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
                const int ri = DuplicateScanner::findRoot(parents, i);
                const int rj = DuplicateScanner::findRoot(parents, j);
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

// Clusters of files, each in file order; clusters in order of their first file.
QList<QList<FileEntry>> clusterFiles(QList<FileEntry> files, const ScanOptions &options,
                                     const CancelPredicate &isCancelled, QStringList *firstNames = nullptr)
{
    QStringList names;
    names.reserve(files.size());
    for (const FileEntry &f : std::as_const(files))
        names.append(fileNameKey(f.path, options.criteria));
    QList<int> parents = clusterNames(names, std::max(0, options.criteria.textTolerance), isCancelled);

    QHash<int, int> clusterOfRoot;
    QList<QList<FileEntry>> clusters;
    for (int i = 0; i < files.size(); ++i) {
        const int root = DuplicateScanner::findRoot(parents, i);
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

bool anyRefiningRule(const DuplicateCriteria &c)
{
    return c.sameName || c.sameExtension || c.similarName || c.sameSize || c.sameCreated || c.sameModified
        || c.sameDrive || c.sameFolderName || c.matchFullPath || c.matchPathUnderRoot || c.ignoreSameFolderGroups;
}

// Buckets keyed by the parts, in order of first appearance.
struct Buckets {
    QHash<QStringList, int> indexOf;
    QList<QStringList> keys;
    QList<QList<FileEntry>> files;

    void add(const QStringList &key, FileEntry file)
    {
        auto it = indexOf.find(key);
        if (it == indexOf.end()) {
            it = indexOf.insert(key, int(keys.size()));
            keys.append(key);
            files.append(QList<FileEntry>());
        }
        files[it.value()].append(std::move(file));
    }
};

QString joinKey(const QStringList &parts)
{
    return parts.join(QLatin1Char('|'));
}

} // namespace

QString stripCopySuffix(QString text)
{
    text.remove(copyMarkerExpression());
    return text.trimmed();
}

QString fileNameKey(const QString &path, const DuplicateCriteria &criteria)
{
    QString base = splitName(fileNamePart(path)).base;
    if (criteria.ignoreCopyWords)
        base = strippedOrOriginal(base);
    return lowerUnless(base, criteria.caseSensitive);
}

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
        if (rowMin > bound)
            return bound + 1;
        std::swap(prev, cur);
    }
    return prev[m];
}

qint64 DuplicateScanner::dateBucket(qint64 ms, bool dateOnly)
{
    if (ms < 1)
        return -1;
    if (!dateOnly)
        return ms;
    // startOfDay: on a day whose midnight is skipped it gives the first
    // instant that exists, where a 00:00 QDateTime would be invalid.
    return QDateTime::fromMSecsSinceEpoch(ms).date().startOfDay().toMSecsSinceEpoch();
}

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

int DuplicateScanner::findRoot(QList<int> &parents, int i)
{
    while (parents[i] != i) {
        parents[i] = parents[parents[i]];
        i = parents[i];
    }
    return i;
}

QStringList DuplicateScanner::matchKeyParts(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys)
{
    const DuplicateCriteria &cr = options.criteria;
    const bool cs = cr.caseSensitive;
    QStringList parts;
    const QStringView name = fileNamePart(entry.path);

    if (cr.sameName) {
        const NameParts np = splitName(name);
        QString fileName;
        if (cr.ignoreCopyWords) {
            fileName = strippedOrOriginal(np.base);
            if (np.hasSuffix)
                fileName += QLatin1Char('.') + np.suffix;
        } else {
            fileName = name.toString();
        }
        parts.append(QStringLiteral("FN:") + lowerUnless(fileName, cs));
    }
    if (cr.sameExtension)
        parts.append(QStringLiteral("EXT:") + splitName(name).suffix.toLower());
    if (cr.sameSize) {
        const qint64 t = std::clamp<qint64>(cr.sizeToleranceBytes, 0, kMaxSizeTolerance);
        const qint64 bucket = t == 0 ? entry.size : qint64(quint64(std::max<qint64>(0, entry.size)) / (quint64(t) + 1));
        parts.append(QStringLiteral("SZ:%1").arg(bucket));
    }
    if (cr.sameCreated)
        parts.append(QStringLiteral("CD:%1").arg(dateBucket(entry.createdMs, cr.createdDateOnly)));
    if (cr.sameModified)
        parts.append(QStringLiteral("MD:%1").arg(dateBucket(entry.modifiedMs, cr.modifiedDateOnly)));
    if (cr.sameDrive)
        parts.append(QStringLiteral("DR:") + KestroPlatform::mountRootOf(entry.path));
    if (cr.sameFolderName) {
        const QString parent = parentFolder(entry.path);
        parts.append(QStringLiteral("FD:") + lowerUnless(fileNamePart(parent).toString(), cs));
    }
    if (cr.matchFullPath) {
        const int depth = std::max(1, cr.pathDepth);
        QStringList pieces = parentFolder(entry.path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (pieces.size() > depth)
            pieces.resize(depth);
        parts.append(QStringLiteral("FP:") + lowerUnless(pieces.join(QLatin1Char('/')), cs));
    }
    if (cr.matchPathUnderRoot) {
        QString rest = entry.path;
        for (const QString &root : options.rootPaths) {
            const QString r = KestroPlatform::cleanPath(root);
            if (!r.isEmpty() && isPathUnderFolder(entry.path, r)) {
                rest = entry.path.mid(r.size());
                if (!rest.startsWith(QLatin1Char('/')))
                    rest.prepend(QLatin1Char('/'));
                break;
            }
        }
        parts.append(QStringLiteral("RP:") + lowerUnless(rest, cs));
    }
    if (withMediaKeys && options.searchMode == SearchMode::Audio) {
        if (options.audioMatchDuration && entry.durationMs >= 1)
            parts.append(QStringLiteral("ADUR:%1").arg(entry.durationMs / std::max(1, options.audioDurationToleranceMs)));
        for (const TagRule &rule : options.audioTags) {
            if (rule.mode != TagRuleMode::MustMatch)
                continue;
            const QString value = audioTagValue(entry, rule.name);
            if (!value.isEmpty())
                parts.append(QStringLiteral("AT:%1:%2").arg(rule.name, value));
        }
    } else if (withMediaKeys && options.searchMode == SearchMode::Video) {
        if (options.videoMatchDuration && entry.durationMs >= 1)
            parts.append(QStringLiteral("VDUR:%1").arg(entry.durationMs / videoBucketWidthMs(options.videoDurationTolerance)));
        for (const TagRule &rule : options.videoTags) {
            if (rule.mode != TagRuleMode::MustMatch)
                continue;
            const QString value = videoTagValue(entry, rule.name);
            if (!value.isEmpty())
                parts.append(QStringLiteral("VT:%1:%2").arg(rule.name, value));
        }
    }
    return parts;
}

QString DuplicateScanner::buildMatchKey(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys)
{
    return joinKey(matchKeyParts(entry, options, withMediaKeys));
}

DuplicateGroup DuplicateScanner::finishGroup(DuplicateGroup group, const ScanOptions &options)
{
    if (group.files.size() < 2) {
        group.files.clear();
        return group;
    }
    if (options.criteria.ignoreSameFolderGroups) {
        const QString first = parentFolder(group.files.constFirst().path);
        const bool allSame = std::all_of(group.files.cbegin(), group.files.cend(),
                                         [&](const FileEntry &f) { return parentFolder(f.path) == first; });
        if (allSame) {
            group.files.clear();
            return group;
        }
    }
    group.reclaimableBytes = reclaimableBytesOf(group.files);
    return group;
}

void DuplicateScanner::appendGroup(ScanResult &result, const ScanOptions &options, DuplicateGroup group)
{
    DuplicateGroup finished = finishGroup(std::move(group), options);
    if (finished.files.isEmpty())
        return;
    result.reclaimableBytes += finished.reclaimableBytes;
    result.groups.append(std::move(finished));
}

ScanResult DuplicateScanner::groupByKeys(QList<FileEntry> files, const ScanOptions &options, bool withMediaKeys,
                                         const CancelPredicate &isCancelled)
{
    ScanResult result;
    result.candidateFiles = files.size();
    const bool similar = options.criteria.similarName;

    Buckets buckets;
    for (FileEntry &f : files) {
        QStringList key = matchKeyParts(f, options, withMediaKeys);
        if (!key.isEmpty() || similar)
            buckets.add(key, std::move(f));
    }
    files.clear();

    for (int b = 0; b < buckets.keys.size(); ++b) {
        if (buckets.files.at(b).size() < 2)
            continue;
        if (isCancelledNow(isCancelled))
            break;
        const QString bucketKey = joinKey(buckets.keys.at(b));
        if (!similar) {
            DuplicateGroup g;
            g.key = bucketKey;
            g.files = std::move(buckets.files[b]);
            appendGroup(result, options, std::move(g));
            continue;
        }
        QStringList firstNames;
        QList<QList<FileEntry>> clusters = clusterFiles(std::move(buckets.files[b]), options, isCancelled, &firstNames);
        for (int c = 0; c < clusters.size(); ++c) {
            DuplicateGroup g;
            g.key = QStringLiteral("%1|SFN:%2").arg(bucketKey, firstNames.at(c));
            g.files = std::move(clusters[c]);
            appendGroup(result, options, std::move(g));
        }
    }

    if (options.filter.excludeHardLinked)
        collapseHardLinks(result);
    sortGroupsByReclaimable(result.groups);
    return result;
}

QList<DuplicateGroup> DuplicateScanner::refineGroupsByKeys(QList<DuplicateGroup> groups, const ScanOptions &options,
                                                           const CancelPredicate &isCancelled)
{
    if (!anyRefiningRule(options.criteria))
        return groups;
    QList<DuplicateGroup> out;
    for (DuplicateGroup &g : groups) {
        if (isCancelledNow(isCancelled))
            break;
        out.append(splitGroupByKeys(std::move(g), options, isCancelled));
    }
    return out;
}

QList<DuplicateGroup> DuplicateScanner::splitGroupByKeys(DuplicateGroup group, const ScanOptions &options,
                                                         const CancelPredicate &isCancelled)
{
    QList<DuplicateGroup> out;
    if (group.files.size() < 2)
        return out;
    Buckets buckets;
    for (FileEntry &f : group.files) {
        const QStringList key = matchKeyParts(f, options, false);
        buckets.add(key, std::move(f));
    }

    for (int b = 0; b < buckets.keys.size(); ++b) {
        if (buckets.files.at(b).size() < 2)
            continue;
        const QString subKey = joinKey(buckets.keys.at(b));
        if (!options.criteria.similarName) {
            DuplicateGroup g;
            g.key = group.key.isEmpty() ? subKey : group.key + QLatin1Char('|') + subKey;
            g.files = std::move(buckets.files[b]);
            g = finishGroup(std::move(g), options);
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

QList<DuplicateGroup> DuplicateScanner::clusterSimilarNames(QList<FileEntry> files, const QString &baseKey,
                                                            const ScanOptions &options,
                                                            const CancelPredicate &isCancelled)
{
    QList<DuplicateGroup> out;
    if (files.size() < 2)
        return out;
    const QString key = baseKey + QStringLiteral("|SFN");
    QList<QList<FileEntry>> clusters = clusterFiles(std::move(files), options, isCancelled);
    for (QList<FileEntry> &c : clusters) {
        DuplicateGroup g;
        g.key = key;
        g.files = std::move(c);
        g = finishGroup(std::move(g), options);
        if (g.files.size() >= 2)
            out.append(std::move(g));
    }
    return out;
}

} // namespace KestroCore
