#pragma once

#include <QByteArray>
#include <QString>

namespace KestroPlatform {

// Writes a cache entry in place, without a sync: a first scan writes one
// entry per hashed file, and a sync (or a temporary and a rename) each would
// cost more than the hashing. Callers lock the entry against their own
// loads; a cut entry (a crash, a full disk) is removed or reads as damaged,
// which is a miss, never a wrong digest. False when nothing was written.
bool replaceCacheFile(const QString &path, const QByteArray &bytes);

} // namespace KestroPlatform
