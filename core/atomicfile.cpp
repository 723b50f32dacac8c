#include "core/atomicfile.h"

#include <QSaveFile>

namespace KestroCore {

bool writeWholeFile(const QString &path, const QByteArray &bytes, WholeFileMode mode)
{
    // Unbuffered, so that a short write shows here: in Qt 6.4 a failure while
    // commit() flushes its buffer is not reported, and the shortened file
    // replaces the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (mode == WholeFileMode::OwnerOnly) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (mode == WholeFileMode::NotExecutable) {
        // The new file takes over the mode of the one it replaces, so a
        // script written over an executable one would otherwise stay runnable.
        constexpr QFileDevice::Permissions execute = QFileDevice::ExeOwner | QFileDevice::ExeUser
                                                     | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        file.setPermissions(file.permissions() & ~execute);
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, bool ownerOnly)
{
    return writeWholeFile(path, bytes, ownerOnly ? WholeFileMode::OwnerOnly : WholeFileMode::Usual);
}

} // namespace KestroCore
