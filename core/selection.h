#pragma once

// The marks of the results: one byte array per duplicate group, in group
// order, one byte per file of that group (non-zero = checked). The commands
// below rewrite them in one sweep and never touch the result itself.

#include "core/scanrecords.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace KestroCore {

using CheckStates = QList<QByteArray>;

// Separators in the clean form of path. '\' is a name character here, so
// only '/' counts.
int pathDepth(const QString &path);

// The file a keep rule keeps: 0 newest, 1 oldest, 2 shallowest, 3 deepest
// path. Comparisons are strict, so ties go to the earliest file; an unknown
// rule keeps file 0; an empty list gives -1.
int pickKeeperIndex(const QList<FileEntry> &files, int rule);

// One array of zero bytes per group: nothing checked.
CheckStates emptyChecks(const ScanResult &result);

// Every file except the keeper of rule. False (nothing changed) without groups.
bool autoSelect(const ScanResult &result, CheckStates &checks, int rule);
// Every file except the first of its group.
bool selectAllDuplicates(const ScanResult &result, CheckStates &checks);
// The same for one group only; false when there is no such group.
bool selectGroupDuplicates(const ScanResult &result, CheckStates &checks, int group);
// Flips every mark; arrays that don't mirror their group are first made to.
bool invertSelection(const ScanResult &result, CheckStates &checks);

bool isChecked(const CheckStates &checks, int group, int file);

// The checked paths, group by group in the groups' order, as stored.
QStringList checkedFilePaths(const ScanResult &result, const CheckStates &checks);

// Groups of at least one file whose every file is checked: acting on them
// would leave no copy.
QList<int> fullyCheckedGroups(const ScanResult &result, const CheckStates &checks);

} // namespace KestroCore
