#pragma once

#include <QByteArray>
#include <QString>

namespace KestroCore {

// Replaces the file at path with bytes, all or nothing: the old file stays
// until the new one is complete. ownerOnly makes the file readable by its
// owner alone (where the file system keeps modes). False when it was not
// written. Every file the program keeps for itself goes through here.
bool writeWholeFile(const QString &path, const QByteArray &bytes, bool ownerOnly = false);

} // namespace KestroCore
