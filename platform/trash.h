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
// file keeps the original path). A symbolic link goes as a link, to the
// trash of its own volume. The trash folder is checked once and then
// written through its descriptors only.

int moveToTrash(const QString &path, QString *pathInTrash = nullptr);

// Test seam: called with the trash folder's path once it was chosen and
// checked, before anything is written into it, so that a test can swap the
// folder's name in that moment. Null: no call.
using TrashCheckedHook = void (*)(const QString &trashFolder);
void setTrashCheckedHookForTesting(TrashCheckedHook hook);

} // namespace KestroPlatform
