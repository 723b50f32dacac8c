// The scan pipeline. One call runs these stages in order; each stage drops
// what it must and hands the rest on:
//
//   collectFiles          locations walked with the folder and file filters
//   dropZeroByteFiles     size-0 files, when the filter asks
//   MediaMetadata::enrich media fields, only when a rule needs them
//   applyDimensionFilter  files without fitting width and height
//   applyDateFilter       files outside the created/modified ranges
//   findDuplicateFolders  on the filtered list, before the comparison, so
//                         that the comparison can own the list; in the
//                         same-content mode after it instead, on the
//                         contents the exact pass found
//   comparison            per location kind: the search mode's pass, the
//                         name pass, or the "empty" group
//   collapseHardLinks     repeated paths of one physical file
//   collectRemainingFiles, then the totals
//
// Cancellation is checked between the stages; at a checkpoint the scan
// returns the empty result.

#include "core/duplicatescanner.h"

#include "core/enginesettings.h"
#include "core/exactpass.h"
#include "core/foldergroups.h"
#include "core/imagehash.h"
#include "core/mediametadata.h"
#include "core/sampledpasses.h"
#include "core/similarimages.h"
#include "platform/pathrules.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace KestroCore {

namespace {

// Enumeration progress is sent once per this many admitted files.
constexpr qint64 kEnumerationReportInterval = 64;

// Prefix lengths of the sampled passes, by method.
constexpr qint64 kAudioOpening2MinBytes = 2097152;
// The lengths count bytes from the start of the file, not playing time: 524288 is 512 KiB at
// whatever bit rate the file has.
constexpr qint64 kAudioOpening30SecBytes = 524288;
constexpr qint64 kVideoOpeningBytes = 1048576;

// Works on a copy, so the caller's options keep their mode. Forcing General, IgnoreContent and
// sameName makes a same-name location group by name even in an image, audio or video scan; the
// other criteria stay as the user set them.
ScanOptions nameOptions(const ScanOptions &opts)
{
    ScanOptions nameOpts = opts;
    nameOpts.searchMode = SearchMode::General;
    nameOpts.contentMatch = ContentMatch::IgnoreContent;
    nameOpts.criteria.sameName = true;
    return nameOpts;
}

// Takes the list over, so a caller that still needs the entries must pass a copy. contentClasses
// reaches only scanByMode; the name and empty-file kinds leave it untouched.
ScanResult runKind(int kind, const ScanOptions &opts, const ScanContext &context, QList<FileEntry> files,
                   std::vector<quint32> *contentClasses)
{
    switch (kind) {
    case FindMode::SameFileName:
        return groupByKeys(std::move(files), nameOptions(opts), false, context.isCancelled());
    case FindMode::EmptyFiles:
        return DuplicateScanner::groupEmptyFiles(std::move(files));
    default:
        return DuplicateScanner::scanByMode(opts, context, std::move(files), contentClasses);
    }
}

} // namespace

QList<FileEntry> filesOfSharedSize(QList<FileEntry> files)
{
    // Counting needs a full pass of its own, because the first file of a size can't know yet
    // whether a second one follows. Sizes 0, 0, 5, 7, 5 give the two files of size 5: zero sizes
    // are never counted, and 7 stands alone.
    QHash<qint64, int> countOf;
    for (const FileEntry &f : std::as_const(files)) {
        if (f.size > 0)
            ++countOf[f.size];
    }
    QList<FileEntry> out;
    for (FileEntry &f : files) {
        if (f.size > 0 && countOf.value(f.size) >= 2)
            out.append(std::move(f));
    }
    return out;
}

void DuplicateScanner::reportProgress(const ProgressCallback &onProgress, qint64 enumerated, qint64 processed,
                                      qint64 total, const QString &currentFile, const QString &phase)
{
    // An empty callback is allowed and makes the call a no-op, so the stages report without
    // checking first.
    if (!onProgress)
        return;
    ScanProgress p;
    p.enumerated = enumerated;
    p.processed = processed;
    p.total = total;
    p.currentFile = currentFile;
    p.phase = phase;
    onProgress(p);
}

ScanResult DuplicateScanner::scan(const ScanOptions &options, const ProgressCallback &onProgress,
                                  const CancelPredicate &isCancelled)
{
    const ScanContext context(options.threadCount, EngineSettings::contentHashAlgorithm(),
                              EngineSettings::dataDirectory(), onProgress, isCancelled);
    return scan(options, context);
}

ScanResult DuplicateScanner::scan(const ScanOptions &options, const ScanContext &context)
{
    const ProgressCallback &onProgress = context.onProgress();
    const CancelPredicate &isCancelled = context.isCancelled();
    QElapsedTimer timer;
    timer.start();
    // The extension list may be filled in below, which needs a copy of the caller's const options.
    ScanOptions opts = options;

    // A list given by the caller wins over the defaults of the mode, and then includeRaw adds
    // nothing either. General mode has no defaults and leaves the list empty.
    if (opts.includeExts.isEmpty()) {
        switch (opts.searchMode) {
        case SearchMode::Image:
            opts.includeExts = defaultImageExtensions();
            if (opts.filter.includeRaw) {
                for (const QString &raw : rawImageExtensions()) {
                    if (!opts.includeExts.contains(raw))
                        opts.includeExts.append(raw);
                }
            }
            break;
        case SearchMode::Audio:
            opts.includeExts = defaultAudioExtensions();
            break;
        case SearchMode::Video:
            opts.includeExts = defaultVideoExtensions();
            break;
        default:
            break;
        }
    }

    QList<FileEntry> files;
    QList<FileEntry> allFiles;
    ScanResult result;
    // What a stopped scan held goes off this thread, so that the stop is at once.
    const auto stopped = [&] {
        // Once this returns true the three containers have been moved away, so each caller has to
        // return at once without reading them.
        if (!isCancelledNow(isCancelled))
            return false;
        releaseInBackground(std::move(files));
        releaseInBackground(std::move(allFiles));
        releaseInBackground(std::move(result));
        return true;
    };

    reportProgress(onProgress, 0, 0, 0, QString(), Phase::Enumerating);
    qint64 counter = 0;
    WalkReport walkReport;
    files = collectFiles(
        opts,
        [&](const FileEntry &entry, qint64 count) {
            // Remembers the latest count for the closing row after the walk. With 130 admitted
            // files, rows go out at 64 and 128, and the closing one brings the count to 130.
            counter = count;
            if (count % kEnumerationReportInterval == 0)
                reportProgress(onProgress, count, 0, 0, entry.path, Phase::Enumerating);
        },
        isCancelled, &walkReport, context.pool());
    if (counter >= 1)
        reportProgress(onProgress, counter, 0, 0, QString(), Phase::Enumerating);
    if (stopped())
        return {};

    // Comes before the metadata stage, so that files about to be dropped aren't probed for media
    // fields.
    dropZeroByteFiles(files, opts.filter);

    // Has to run before the dimension filter, which reads the width and height set here and probes
    // only images that still lack them.
    if (MediaMetadata::needsMetadata(opts)) {
        const qint64 n = files.size();
        reportProgress(onProgress, n, 0, n, QString(), Phase::Metadata);
        MediaMetadata::enrich(files, opts, context, [&](qint64 done, qint64 total, const QString &path) {
            reportProgress(onProgress, n, done, total, path, Phase::Metadata);
        });
        if (stopped())
            return {};
    }
    if (!opts.filter.anyDimensions) {
        applyDimensionFilter(files, opts.filter);
        if (stopped())
            return {};
    }
    if (!opts.filter.anyDate) {
        applyDateFilter(files, opts.filter);
        if (stopped())
            return {};
    }

    // Indexed by find mode, so normalizedFindMode must give 0, 1 or 2. A scan without root entries
    // counts as a duplicates scan, which keeps kinds at 1 or more.
    bool present[3] = {false, false, false};
    if (opts.roots.isEmpty())
        present[FindMode::Duplicates] = true;
    for (const ScanRoot &root : std::as_const(opts.roots))
        present[normalizedFindMode(root.findMode)] = true;
    const int kinds = int(present[0]) + int(present[1]) + int(present[2]);
    bool wanted = false;
    for (const ScanRoot &root : std::as_const(opts.roots))
        wanted = wanted || root.showOtherFiles;

    // Where contents are compared, two folders are duplicates only when
    // their files are equal in content, so their folder pass waits for the
    // exact pass's digests. Elsewhere the duplicate folders rest on the
    // filtered list alone and are found before the comparison: then the
    // comparison pass can own the list and move its entries into the groups
    // instead of copying them.
    const bool foldersByContent = present[FindMode::Duplicates] && opts.searchMode == SearchMode::General
        && opts.contentMatch == ContentMatch::SameContent;
    // Taken now because the list is moved or cleared below. It counts what the filters let
    // through, not what the walk found.
    const qint64 filesScanned = files.size();
    QList<FolderGroup> folderGroups;
    if (!foldersByContent) {
        folderGroups = findDuplicateFolders(files, opts.rootPaths, context.pool(), nullptr, isCancelled);
        if (stopped())
            return {};
    }
    // The assignment shares the list's data instead of copying it, but while both names hold it, a
    // pass can't move entries out and has to copy those it groups. So it is made only when
    // something later reads allFiles: the remaining files, the split by kind, or the folder pass
    // on contents.
    if (wanted || kinds > 1 || foldersByContent)
        allFiles = files;

    std::vector<quint32> contentClasses; // per file of allFiles
    std::vector<quint32> *classesOut = foldersByContent ? &contentClasses : nullptr;
    // With a single kind the list goes in whole, without looking up the root of each file. Its
    // order is that of allFiles, so the classes the exact pass fills in match allFiles index by
    // index.
    if (kinds == 1) {
        const int kind = present[0] ? 0 : (present[1] ? 1 : 2);
        result = runKind(kind, opts, context, std::move(files), classesOut);
    } else {
        // Drops only this reference; the entries live on in allFiles, from which each kind draws
        // its own part.
        files.clear();
        for (int kind = 0; kind < 3; ++kind) {
            if (!present[kind])
                continue;
            if (kind != FindMode::Duplicates || !classesOut) {
                mergeResult(result, runKind(kind, opts, context, filesWithFindMode(allFiles, opts, kind), nullptr));
                continue;
            }
            // Files of the other kinds were never compared: class 0.
            QList<int> indices;
            std::vector<quint32> ofKind;
            mergeResult(result, runKind(kind, opts, context, filesWithFindMode(allFiles, opts, kind, &indices), &ofKind));
            contentClasses.assign(size_t(allFiles.size()), 0);
            // Carries the classes from positions in the part back to positions in allFiles. With
            // five files, indices 1, 3, 4 and classes c, 0, c, the result is 0, c, 0, 0, c. The
            // second bound keeps the loop inside ofKind should it be shorter than indices.
            for (qsizetype i = 0; i < indices.size() && size_t(i) < ofKind.size(); ++i)
                contentClasses[size_t(indices[i])] = ofKind[size_t(i)];
        }
    }

    // The rest of a cancelled scan would only delay the stop: the worker
    // throws the result away.
    if (stopped())
        return {};

    if (foldersByContent) {
        folderGroups = findDuplicateFolders(allFiles, opts.rootPaths, context.pool(), &contentClasses, isCancelled);
        // Swapping with an empty vector frees the memory, which clear() would keep as capacity.
        std::vector<quint32>().swap(contentClasses);
        if (stopped())
            return {};
    }

    // Runs before collectRemainingFiles, which is handed the groups as they stand after the
    // collapse.
    if (opts.filter.excludeHardLinked)
        collapseHardLinks(result);
    // Overwrites the figure a pass may have set for its own list, which covers just one kind when
    // there are several; mergeResult doesn't carry it over.
    result.filesScanned = filesScanned;
    result.unreadableFolders = std::move(walkReport.unreadableFolders);
    result.skippedNames = walkReport.skippedNames;
    result.unreachableFiles = walkReport.unreachableFiles;
    result.folderGroups = std::move(folderGroups);
    result.remainingFiles = collectRemainingFiles(allFiles, result.groups, wanted);
    result.elapsedMs = timer.elapsed();
    return result;
}

// With skipZeroBytes on, no file of size 0 reaches the empty-files kind, so that kind then yields
// no group.
void DuplicateScanner::dropZeroByteFiles(QList<FileEntry> &files, const SearchFilter &filter)
{
    if (files.isEmpty() || !filter.skipZeroBytes)
        return;
    files.removeIf([](const FileEntry &e) { return e.size == 0; });
}

void DuplicateScanner::applyDimensionFilter(QList<FileEntry> &files, const SearchFilter &filter)
{
    if (files.isEmpty() || filter.anyDimensions)
        return;
    // The probe runs in image mode whatever the scan's own mode, because a general scan can filter
    // by dimensions too.
    ScanOptions probeOpts;
    probeOpts.searchMode = SearchMode::Image;
    for (FileEntry &e : files) {
        // Only images with a missing side are read again; other files keep what the metadata stage
        // gave them.
        if ((e.width() < 1 || e.height() < 1) && isImageFile(e.path))
            MediaMetadata::probe(e, probeOpts);
    }
    files.removeIf([&](const FileEntry &e) {
        // A file whose dimensions are still unknown is dropped even if no limit is set. A limit
        // below 1 means no limit, and limits are inclusive: with minWidth 800 and maxWidth 0, a
        // width of 800 stays and 799 goes.
        if (e.width() <= 0 || e.height() <= 0)
            return true;
        if (filter.minWidth >= 1 && e.width() < filter.minWidth)
            return true;
        if (filter.minHeight >= 1 && e.height() < filter.minHeight)
            return true;
        if (filter.maxWidth >= 1 && e.width() > filter.maxWidth)
            return true;
        if (filter.maxHeight >= 1 && e.height() > filter.maxHeight)
            return true;
        return false;
    });
}

void DuplicateScanner::applyDateFilter(QList<FileEntry> &files, const SearchFilter &filter)
{
    if (files.isEmpty() || filter.anyDate)
        return;
    // A time below 1 counts as unknown and fails, even in a range open at both ends. A bound below
    // 1 leaves its side open, and set bounds are inclusive: from 1000 to 0 admits 1000 and later,
    // but neither 999 nor 0. When both ranges are on, a file must pass both.
    const auto inRange = [](qint64 t, qint64 from, qint64 to) {
        return t >= 1 && (from < 1 || t >= from) && (to < 1 || t <= to);
    };
    files.removeIf([&](const FileEntry &e) {
        if (filter.createdRange && !inRange(e.createdMs, filter.createdFromMs, filter.createdToMs))
            return true;
        if (filter.modifiedRange && !inRange(e.modifiedMs, filter.modifiedFromMs, filter.modifiedToMs))
            return true;
        return false;
    });
}

// Picks the pass and hands the list over to it. An unknown audio or video method falls back to a
// sampled pass, while an unknown search mode or content match gives an empty result.
ScanResult DuplicateScanner::scanByMode(const ScanOptions &options, const ScanContext &context, QList<FileEntry> files,
                                        std::vector<quint32> *contentClasses)
{
    const CancelPredicate &isCancelled = context.isCancelled();
    switch (options.searchMode) {
    case SearchMode::General:
        switch (options.contentMatch) {
        case ContentMatch::SameContent:
            return scanExact(std::move(files), options, context, contentClasses);
        case ContentMatch::SimilarContent:
            return scanSimilarContent(std::move(files), options, context);
        case ContentMatch::IgnoreContent:
            return groupByKeys(std::move(files), options, false, isCancelled);
        default:
            return {};
        }
    case SearchMode::Image:
        return scanSimilarImages(std::move(files), options, context);
    case SearchMode::Audio:
        switch (options.audioMethod) {
        case AudioMethod::Opening2Min:
            return scanSampledContent(std::move(files), options, context, kAudioOpening2MinBytes);
        case AudioMethod::Opening30Sec:
            return scanSampledContent(std::move(files), options, context, kAudioOpening30SecBytes);
        case AudioMethod::ExactHash:
            // Passes no class vector: scan asks for classes only in General mode, so here the
            // folder pass has already run on the filtered list.
            return scanExact(std::move(files), options, context);
        case AudioMethod::TagsOnly:
            return groupByKeys(std::move(files), options, true, isCancelled);
        default: // SampleFingerprint and unknown values
            return scanSampledContent(std::move(files), options, context, 0);
        }
    case SearchMode::Video:
        switch (options.videoMethod) {
        case VideoMethod::OpeningSample:
            return scanSampledContent(std::move(files), options, context, kVideoOpeningBytes);
        case VideoMethod::TagsOnly:
            return groupByKeys(std::move(files), options, true, isCancelled);
        default: // MultiPointSample and unknown values
            return scanSampledContent(std::move(files), options, context, 0);
        }
    default:
        return {};
    }
}

QList<FileEntry> DuplicateScanner::filesWithFindMode(const QList<FileEntry> &files, const ScanOptions &options,
                                                     int findMode, QList<int> *indices)
{
    if (indices)
        indices->clear();
    QStringList roots;
    roots.reserve(options.rootPaths.size());
    // Roots and files go through the same cleaning so that they compare in one form. Empty roots
    // stay in the list, since position i must still match options.roots[i].
    for (const QString &r : options.rootPaths)
        roots.append(KestroPlatform::cleanPath(r));

    QList<FileEntry> out;
    for (qsizetype index = 0; index < files.size(); ++index) {
        const FileEntry &file = files.at(index);
        const QString p = KestroPlatform::cleanPath(file.path);
        qsizetype best = -1;
        int kind = FindMode::Duplicates;
        for (int i = 0; i < roots.size(); ++i) {
            const QString &r = roots.at(i);
            if (r.size() > best && !r.isEmpty() && isPathUnderFolder(p, r)) {
                best = r.size();
                // rootPaths may be longer than roots; a path without an entry of its own counts as
                // duplicates.
                kind = i < options.roots.size() ? normalizedFindMode(options.roots.at(i).findMode)
                                                : int(FindMode::Duplicates);
            }
        }
        if (kind == findMode) {
            // Copied, not moved: the caller goes on to use the full list for the other kinds and
            // the later stages.
            out.append(file);
            if (indices)
                indices->append(int(index));
        }
    }
    return out;
}

void DuplicateScanner::mergeResult(ScanResult &total, ScanResult part)
{
    total.reclaimableBytes += part.reclaimableBytes;
    // Takes the larger count, not the sum: parts with 40 and 25 candidates give 40. Reclaimable
    // bytes do add up.
    total.candidateFiles = std::max(total.candidateFiles, part.candidateFiles);
    total.groups.append(std::move(part.groups));
}

ScanResult DuplicateScanner::groupEmptyFiles(QList<FileEntry> files)
{
    ScanResult result;
    QList<FileEntry> empty;
    for (FileEntry &e : files) {
        if (e.size == 0)
            empty.append(std::move(e));
    }
    // One empty file is enough for a group here, unlike in the content passes, where a match takes
    // two.
    if (!empty.isEmpty())
        result.groups.append(ScanContext::makeGroup(QStringLiteral("empty"), std::move(empty)));
    return result;
}

// Keeps the first path of each physical file within a group, then rebuilds the group and the
// total. If A and B are links to one file and C is a separate copy, A and C remain; a group of
// just A and B disappears, as deleting a link to the same data frees nothing.
void DuplicateScanner::collapseHardLinks(ScanResult &result)
{
    qint64 total = 0;
    QList<DuplicateGroup> kept;
    kept.reserve(result.groups.size());
    for (DuplicateGroup &group : result.groups) {
        QSet<QPair<quint32, quint64>> seen;
        QList<FileEntry> files;
        files.reserve(group.files.size());
        for (FileEntry &f : group.files) {
            // Without a usable id two paths can't be shown to be one file, so such entries are
            // kept.
            if (f.hasFileId && f.fileIndex != 0) {
                // The volume serial belongs to the key because a file index is unique only within
                // its volume.
                const QPair<quint32, quint64> id(f.volumeSerial, f.fileIndex);
                if (seen.contains(id))
                    continue;
                seen.insert(id);
            }
            files.append(std::move(f));
        }
        if (files.size() < 2)
            continue;
        // Built anew so that the group's own figures fit the shorter list; the total below is
        // summed from these, and replaces the one that still counted the links.
        group = ScanContext::makeGroup(group.key, std::move(files));
        total += group.reclaimableBytes;
        kept.append(std::move(group));
    }
    result.groups = std::move(kept);
    result.reclaimableBytes = total;
}

} // namespace KestroCore
