#pragma once

#include "core/fileenumeration.h"
#include "core/scanrecords.h"

namespace KestroCore {

// The key-grouping pass (content ignored): files with equal match keys, or
// similar names, form groups. isCancelled is polled while names cluster.
ScanResult groupByKeys(QList<FileEntry> files, const ScanOptions &options, bool withMediaKeys,
                       const CancelPredicate &isCancelled = {});
// Content groups split further by the general rules, in place of each group.
QList<DuplicateGroup> refineGroupsByKeys(QList<DuplicateGroup> groups, const ScanOptions &options,
                                         const CancelPredicate &isCancelled = {});
QList<DuplicateGroup> splitGroupByKeys(DuplicateGroup group, const ScanOptions &options,
                                       const CancelPredicate &isCancelled = {});

// A group of fewer than two files, or (when asked) of files all in one
// folder, comes back without files; otherwise as it is, its reclaimable bytes
// those ScanContext::makeGroup gave it.
DuplicateGroup finishGroup(DuplicateGroup group, const ScanOptions &options);
// Finishes the group and appends it when it stays.
void appendGroup(ScanResult &result, const ScanOptions &options, DuplicateGroup group);

// Largest reclaimableBytes first; ties by key, then by first path.
void sortGroupsByReclaimable(QList<DuplicateGroup> &groups);

} // namespace KestroCore
