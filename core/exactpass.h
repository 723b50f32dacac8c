#pragma once

#include "core/scancontext.h"
#include "core/scanrecords.h"

#include <vector>

namespace KestroCore {

// Byte-identical files: equal size, then an equal quick digest (size text,
// first and last block), then an equal full digest; the groups are refined
// by the general match rules and sorted, largest reclaimable first. Digests
// go through the fingerprint cache of the context's data folder.
//
// contentClasses, when given, receives one number per file of the list
// handed in: files whose full digests are equal share a number from
// kFirstContentClass on, counted before the match rules split the groups;
// 0 marks a file whose content equals no other's as far as the pass knows
// (never read whole: its size or first block matched no other file, it
// could not be read, or its digest is its own). The duplicate folders of a
// same-content scan rest on these.
constexpr quint32 kFirstContentClass = 2;
ScanResult scanExact(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context,
                     std::vector<quint32> *contentClasses = nullptr);

} // namespace KestroCore
