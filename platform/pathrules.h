#pragma once

#include <QString>

namespace KestroPlatform {

// How pathKey compares: on Linux "/data/Photos" and "/data/photos" are two
// folders.
constexpr Qt::CaseSensitivity kPathCaseSensitivity = Qt::CaseSensitive;

// The clean form of a path. '\' is a legal name character here and is kept.
QString cleanPath(const QString &path);

// The identity of a path, for hashing and lookups: equal keys, same location.
// Every path comparison of the program goes through this pair.
QString pathKey(const QString &path);
bool samePath(const QString &a, const QString &b);

// The folder that holds the user's desktop trash ("<data home>/Trash").
QString userTrashFolder();

// Root of the mounted file system that holds path ("/" when unknown).
// Cached per device, so callers may ask once per file.
QString mountRootOf(const QString &path);

} // namespace KestroPlatform
