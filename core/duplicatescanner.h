#pragma once

#include "core/fileenumeration.h"
#include "core/scancontext.h"
#include "core/scanrecords.h"

namespace KestroCore {

// The scan pipeline and its passes. Static members only; nothing survives a
// call. Every pass is a function from a file list (taken over) to a result,
// so each can be run and tested alone.
class DuplicateScanner
{
public:
    // Reads the engine settings (algorithm, data folder) once and runs the
    // scan on a context of its own.
    static ScanResult scan(const ScanOptions &options, const ProgressCallback &onProgress,
                           const CancelPredicate &isCancelled);
    static ScanResult scan(const ScanOptions &options, const ScanContext &context);

    // Pipeline stages.
    static void reportProgress(const ProgressCallback &onProgress, qint64 enumerated, qint64 processed,
                               qint64 total, const QString &currentFile, const QString &phase);
    static void dropZeroByteFiles(QList<FileEntry> &files, const SearchFilter &filter);
    static void applyDimensionFilter(QList<FileEntry> &files, const SearchFilter &filter);
    static void applyDateFilter(QList<FileEntry> &files, const SearchFilter &filter);
    static ScanResult scanByMode(const ScanOptions &options, const ScanContext &context, QList<FileEntry> files);
    static QList<FileEntry> filesWithFindMode(const QList<FileEntry> &files, const ScanOptions &options,
                                              int findMode);
    static void mergeResult(ScanResult &total, ScanResult part);
    static ScanResult groupEmptyFiles(QList<FileEntry> files);
    static void collapseHardLinks(ScanResult &result);

    // Match keys and key grouping.
    static QString buildMatchKey(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys);
    // The key's parts; files are grouped on these, so that a name holding
    // "|" can't make two different keys equal. buildMatchKey joins them.
    static QStringList matchKeyParts(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys);
    static qint64 dateBucket(qint64 ms, bool dateOnly);
    static int findRoot(QList<int> &parents, int i);
    // isCancelled is polled while similar names are clustered.
    static ScanResult groupByKeys(QList<FileEntry> files, const ScanOptions &options, bool withMediaKeys,
                                  const CancelPredicate &isCancelled = {});
    static QList<DuplicateGroup> refineGroupsByKeys(QList<DuplicateGroup> groups, const ScanOptions &options,
                                                    const CancelPredicate &isCancelled = {});
    static QList<DuplicateGroup> splitGroupByKeys(DuplicateGroup group, const ScanOptions &options,
                                                  const CancelPredicate &isCancelled = {});
    static QList<DuplicateGroup> clusterSimilarNames(QList<FileEntry> files, const QString &baseKey,
                                                     const ScanOptions &options,
                                                     const CancelPredicate &isCancelled = {});
    static DuplicateGroup finishGroup(DuplicateGroup group, const ScanOptions &options);
    static void appendGroup(ScanResult &result, const ScanOptions &options, DuplicateGroup group);
};

// Name key of a file: complete base name, copy marker stripped when asked,
// lower-cased unless case-sensitive.
QString fileNameKey(const QString &path, const DuplicateCriteria &criteria);
// Removes one trailing copy marker, then trims.
QString stripCopySuffix(QString text);
// Edit distance in UTF-16 units, or bound + 1 once it surely exceeds bound.
int boundedLevenshtein(const QString &a, const QString &b, int bound);

// The files a content pass opens at all: size > 0 and a size that another
// such file shares, in input order.
QList<FileEntry> filesOfSharedSize(QList<FileEntry> files);

// Largest reclaimableBytes first; ties by key, then by first path.
void sortGroupsByReclaimable(QList<DuplicateGroup> &groups);

} // namespace KestroCore
