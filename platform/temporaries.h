#pragma once

#include <QString>

#include <sys/types.h>

namespace KestroPlatform {

// The program's temporaries (".kestro-<id>.<name>.part", see temporaryNameIn)
// are written in the user's folders, where a file of the user's may carry
// a name of that form too. So only what this program recorded is ever
// removed as a leftover: every temporary is listed, before anything is
// written into it, in a small file of the data folder, and struck when it
// is done with. Until a folder is set nothing is listed and nothing is
// removed.
void setTemporaryListFolder(const QString &dataFolder);
QString temporaryListPath();

// Creates a new temporary in folder for stem (O_EXCL, never through a link,
// with mode), locked for as long as the descriptor is open, and lists it
// (when the list can't be written, it stays unlisted: never removed).
// Returns the descriptor and sets path, or -1 with errno set.
int createTemporary(const QString &folder, const QString &stem, mode_t mode, QString &path);

// Takes path off the list, once it was renamed into place or removed.
void strikeTemporary(const QString &path);

// Removes the listed temporaries of folder (never those of another folder)
// whose lock is free: a temporary being written is locked by its writer, so
// only those of runs that were killed go. Returns how many.
int removeStaleTemporaries(const QString &folder);

} // namespace KestroPlatform
