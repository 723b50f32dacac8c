#pragma once

#include <QString>

namespace KestroPlatform {

// Every path-identity comparison of the program goes through this constant:
// on Linux "/data/Photos" and "/data/photos" are two folders.
constexpr Qt::CaseSensitivity kPathCaseSensitivity = Qt::CaseSensitive;

// The clean form of a path. '\' is a legal name character here and is kept.
QString cleanPath(const QString &path);

// The folder that holds the user's desktop trash ("<data home>/Trash").
QString userTrashFolder();

// Root of the mounted file system that holds path ("/" when unknown).
// Cached per device, so callers may ask once per file.
QString mountRootOf(const QString &path);

} // namespace KestroPlatform
