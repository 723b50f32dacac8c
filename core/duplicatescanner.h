#pragma once

#include "core/fileenumeration.h"
#include "core/groupfinishing.h"
#include "core/matchkeys.h"
#include "core/namematching.h"
#include "core/scancontext.h"
#include "core/scanrecords.h"

namespace KestroCore {

// The scan pipeline. Static members only; nothing survives a call. The
// passes it runs are free functions with headers of their own (exactpass.h,
// sampledpasses.h, similarimages.h, groupfinishing.h), each a function from a
// file list (taken over) to a result, so each can be run and tested alone.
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
    // contentClasses: see scanExact; filled only by the same-content pass.
    static ScanResult scanByMode(const ScanOptions &options, const ScanContext &context, QList<FileEntry> files,
                                 std::vector<quint32> *contentClasses = nullptr);
    // indices, when given, receives the position in files of each file returned.
    static QList<FileEntry> filesWithFindMode(const QList<FileEntry> &files, const ScanOptions &options,
                                              int findMode, QList<int> *indices = nullptr);
    static void mergeResult(ScanResult &total, ScanResult part);
    static ScanResult groupEmptyFiles(QList<FileEntry> files);
    static void collapseHardLinks(ScanResult &result);
};

// The files a content pass opens at all: size > 0 and a size that another
// such file shares, in input order.
QList<FileEntry> filesOfSharedSize(QList<FileEntry> files);

} // namespace KestroCore
