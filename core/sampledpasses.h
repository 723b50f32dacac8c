#pragma once

#include "core/scancontext.h"
#include "core/scanrecords.h"

namespace KestroCore {

// Equal size and an equal prefix digest of prefixLength bytes, or, for
// prefixLength < 1, an equal sampled digest (five blocks). Not refined by
// the general match rules.
ScanResult scanSampledContent(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context,
                              qint64 prefixLength);

// Equal size and a sampled byte similarity of at least the threshold
// (similarityPercent clamped to 50..100), joined transitively within one
// size; the groups are refined by the general match rules.
ScanResult scanSimilarContent(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context);

} // namespace KestroCore
