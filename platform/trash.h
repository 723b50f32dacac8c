#pragma once

#include <QString>

namespace KestroPlatform {

// Sends one entry to the user's desktop trash (the freedesktop layout: the
// home trash, or the trash folder of the entry's own volume). Returns 0 only
// when the entry left path and now stands in a trash folder with its info
// file written whole; otherwise an errno-style code, with the entry left in
// place and no info file behind. Always returns after a bounded number of
// name tries; never copies across volumes and never falls back to deleting.
// A name too long for its info file is shortened in the trash (the info
// file keeps the original path).
int moveToTrash(const QString &path, QString *pathInTrash = nullptr);

} // namespace KestroPlatform
