#pragma once

#include "core/scanrecords.h"

#include <functional>

namespace KestroCore {

using FileCallback = std::function<void(const FileEntry &entry, qint64 count)>;
using CancelPredicate = std::function<bool()>;
using ProgressCallback = std::function<void(const ScanProgress &progress)>;

// An empty predicate never cancels.
inline bool isCancelledNow(const CancelPredicate &isCancelled)
{
    return isCancelled && isCancelled();
}

// Walks options.rootPaths in order and returns one entry per admitted file.
// Only regular files are admitted; no symbolic link below a location is
// followed, pseudo file systems are never entered, and a folder reached twice
// (nested locations, bind mounts) is walked once, so no path and no folder
// appears twice. onFile gets the running count (1 for the first file).
QList<FileEntry> collectFiles(const ScanOptions &options, const FileCallback &onFile,
                              const CancelPredicate &isCancelled);

// Walks one folder (and, by the recursion rules, its sub-folders).
void enumerateDirectory(const QString &folder, const ScanOptions &options, QList<FileEntry> &out,
                        qint64 &count, const FileCallback &onFile, const CancelPredicate &isCancelled);

// The path lies in an excluded folder, a system folder (skipSystemDirs) or
// has a hidden name (skipHidden: a name that starts with a dot).
bool isExcludedPath(const QString &path, const ScanOptions &options);

// path equals folder or lies below it, on a '/' boundary.
bool isPathUnderFolder(const QString &path, const QString &folder);

// Folders never walked below when skipSystemDirs is on; built on each call.
QStringList systemExcludedFolders();

} // namespace KestroCore
