#pragma once

#include <QByteArray>
#include <QString>

namespace KestroCore {

// How the mode of a file written whole is set.
enum class WholeFileMode {
    Usual,         // as a new file (or the file replaced) would have it
    OwnerOnly,     // readable by its owner alone
    NotExecutable, // as Usual, less every execute bit
};

// Replaces the file at path with bytes, all or nothing: the old file stays
// until the new one is complete. False when it was not written. Every file
// the program keeps for itself or hands out goes through here.
bool writeWholeFile(const QString &path, const QByteArray &bytes, WholeFileMode mode);
// ownerOnly: WholeFileMode::OwnerOnly, else Usual.
bool writeWholeFile(const QString &path, const QByteArray &bytes, bool ownerOnly = false);

} // namespace KestroCore
