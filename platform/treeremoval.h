#pragma once

#include <QString>

namespace KestroPlatform {

// Removes path and, when it is a real folder, everything below it. Nothing
// is ever reached through a symbolic link: a link (at path or anywhere
// below) is removed itself and its target is left alone; a folder that is
// swapped for a link while it is being emptied stops the removal. True when
// path no longer exists.
bool removeTreeNoFollow(const QString &path);

} // namespace KestroPlatform
