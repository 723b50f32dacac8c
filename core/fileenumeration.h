#pragma once

#include "core/scanrecords.h"

#include <functional>
#include <thread>

class QThreadPool;

namespace KestroCore {

using FileCallback = std::function<void(const FileEntry &entry, qint64 count)>;
using CancelPredicate = std::function<bool()>;
using ProgressCallback = std::function<void(const ScanProgress &progress)>;

// An empty predicate never cancels.
inline bool isCancelledNow(const CancelPredicate &isCancelled)
{
    return isCancelled && isCancelled();
}

// Lets a value go on a thread of its own. After a stop, freeing the listing
// of millions of files takes longer than the stop may; the scan returns at
// once and the memory follows a moment later.
template <typename T>
void releaseInBackground(T &&value)
{
    std::thread([held = std::forward<T>(value)] {}).detach();
}

// What a walk passed over without a file entry to show for it.
struct WalkReport {
    QStringList unreadableFolders; // could not be opened, listed whole or entered
    qint64 skippedNames = 0;       // names not valid in the file-name encoding
    qint64 unreachableFiles = 0;   // admitted files whose path is too long to open
};

// Walks options.rootPaths in order and returns one entry per admitted file,
// each with its device, inode and status-change time. Only regular files are
// admitted; no symbolic link below a location is followed (sub-folders are
// opened relative to their parent), pseudo file systems are never entered,
// and a folder reached twice (nested locations, bind mounts) is walked once.
// A file reached under a second path (same device and inode, one link: a
// bind mount) keeps its first path only, so no file is offered as its own
// duplicate; hard links (more than one link) keep every name. onFile gets
// the running count (1 for the first file). With a pool the folders are
// listed on it, in parallel, else one after the other; the list, its order
// and the report are the same either way, and onFile is called on the
// calling thread once the listing is done. After a stop the walk returns at
// once with what it had put in order (usually nothing) and no report.
QList<FileEntry> collectFiles(const ScanOptions &options, const FileCallback &onFile,
                              const CancelPredicate &isCancelled, WalkReport *report = nullptr,
                              QThreadPool *pool = nullptr);

// Walks one folder (and, by the recursion rules, its sub-folders) as
// collectFiles walks each location; appends to out and advances count.
void enumerateDirectory(const QString &folder, const ScanOptions &options, QList<FileEntry> &out,
                        qint64 &count, const FileCallback &onFile, const CancelPredicate &isCancelled,
                        WalkReport *report = nullptr, QThreadPool *pool = nullptr);

// The path lies in an excluded folder, a system folder (skipSystemDirs) or
// has a hidden name (skipHidden: a name that starts with a dot). The walk
// enters no folder this covers.
bool isExcludedPath(const QString &path, const ScanOptions &options);

// path equals folder or lies below it, on a '/' boundary.
bool isPathUnderFolder(const QString &path, const QString &folder);

// Folders never walked below when skipSystemDirs is on; built on each call.
QStringList systemExcludedFolders();

} // namespace KestroCore
