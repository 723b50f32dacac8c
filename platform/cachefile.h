#pragma once

#include <QByteArray>
#include <QString>

namespace KestroPlatform {

// Replaces the file at path with bytes through a temporary file in the same
// folder and a rename, so a reader sees the old content or the new one
// whole. Unlike a save file it does not sync to disk: it is meant for cache
// entries, where a first scan writes one per file and a sync each would
// cost more than the hashing, and where an entry lost to a crash is only a
// miss. False when nothing was replaced.
bool replaceCacheFile(const QString &path, const QByteArray &bytes);

} // namespace KestroPlatform
