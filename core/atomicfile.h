#pragma once

#include <QByteArray>
#include <QString>

namespace KestroCore {

// How the mode of an exported file is set.
enum class WholeFileMode {
    Usual,         // as a new file (or the file replaced) would have it
    NotExecutable, // as Usual, less every execute bit
};

// The exports' writer: replaces the file the user named with bytes, all or
// nothing (the old file stays until the new one is complete). A link the
// user named is followed, and the file it leads to is replaced, as the
// user asked for that file. The program's own files are written by
// KestroPlatform::writeFileReplacing instead, which never follows a link.
// False when it was not written, with *error (when not null) an errno value.
bool writeWholeFile(const QString &path, const QByteArray &bytes, WholeFileMode mode = WholeFileMode::Usual,
                    int *error = nullptr);

} // namespace KestroCore
