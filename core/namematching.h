#pragma once

#include "core/fileenumeration.h"
#include "core/scanrecords.h"

namespace KestroCore {

// Edit distance in UTF-16 units, or bound + 1 once it surely exceeds bound.
int boundedLevenshtein(const QString &a, const QString &b, int bound);
// Root of i in a union-find list, halving the path on the way.
int findRoot(QList<int> &parents, int i);

// Single-linkage clusters of the files by name key within the text
// tolerance, each in file order, clusters in order of their first file;
// firstNames, when given, gets the name key of each cluster's first file.
QList<QList<FileEntry>> clusterFilesByName(QList<FileEntry> files, const ScanOptions &options,
                                           const CancelPredicate &isCancelled, QStringList *firstNames = nullptr);
// The clusters of two or more as finished groups keyed "baseKey|SFN".
QList<DuplicateGroup> clusterSimilarNames(QList<FileEntry> files, const QString &baseKey, const ScanOptions &options,
                                          const CancelPredicate &isCancelled = {});

} // namespace KestroCore
