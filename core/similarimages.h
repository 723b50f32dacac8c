#pragma once

#include "core/scancontext.h"
#include "core/scanrecords.h"

namespace KestroCore {

// Images whose perceptual hashes (with their rotation and mirror variants)
// lie within options.similarThreshold of each other, with the optional
// dimension, histogram, shot-time and position checks.
ScanResult scanSimilarImages(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context);

} // namespace KestroCore
