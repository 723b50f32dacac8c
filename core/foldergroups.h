#pragma once

#include "core/scanrecords.h"

#include <QSet>

#include <functional>
#include <vector>

class QThreadPool;

namespace KestroCore {

// Folders whose whole scanned content matches by relative path and size,
// largest first. A file counts in its folder and in each ancestor up to the
// outermost scan location that holds it (up to "/" when none does): above a
// location only the scanned part of a folder is known, so comparing it
// there would call folders equal that are not.
// The signature texts are built on pool.
// With contentClasses (one per file, as the exact pass gives them) a file
// also matches only a file of equal content: one of the same class, or any
// empty file when both are empty; a file of class 0 matches none, so no
// folder holding it has a duplicate. Without them names and sizes decide.
// A stop ends the pass early with no groups.
QList<FolderGroup> findDuplicateFolders(const QList<FileEntry> &files, const QStringList &rootPaths,
                                        QThreadPool *pool, const std::vector<quint32> *contentClasses = nullptr,
                                        const std::function<bool()> &isCancelled = {});
// Clean paths of the files in groups of two or more, in the form paths are
// compared in (kept case on a case-sensitive platform).
QSet<QString> collectDuplicatePaths(const QList<DuplicateGroup> &groups);
// Files in no group of two or more; empty when wanted is false.
QList<FileEntry> collectRemainingFiles(const QList<FileEntry> &files, const QList<DuplicateGroup> &groups,
                                       bool wanted);

} // namespace KestroCore
