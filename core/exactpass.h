#pragma once

#include "core/scancontext.h"
#include "core/scanrecords.h"

namespace KestroCore {

// Byte-identical files: equal size, then an equal quick digest (size text,
// first and last block), then an equal full digest; the groups are refined
// by the general match rules and sorted, largest reclaimable first. Digests
// go through the fingerprint cache of the context's data folder.
ScanResult scanExact(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context);

} // namespace KestroCore
