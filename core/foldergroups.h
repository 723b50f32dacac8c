#pragma once

#include "core/scanrecords.h"

#include <QSet>

namespace KestroCore {

// Folders whose whole content matches by relative path and size, largest first.
QList<FolderGroup> findDuplicateFolders(const QList<FileEntry> &files);
// Files in no group of two or more; empty when wanted is false.
QList<FileEntry> collectRemainingFiles(const QList<FileEntry> &files, const QList<DuplicateGroup> &groups,
                                       bool wanted);

} // namespace KestroCore
