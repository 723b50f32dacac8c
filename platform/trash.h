#pragma once

#include <QString>

namespace KestroPlatform {

// Sends one entry to the user's desktop trash (the freedesktop layout: the
// home trash, or the trash folder of the entry's own volume). Returns 0 only
// when the entry left path and now stands in a trash folder; otherwise an
// errno-style code, with the entry put back where that was possible.
// Never falls back to deleting.
int moveToTrash(const QString &path, QString *pathInTrash = nullptr);

} // namespace KestroPlatform
