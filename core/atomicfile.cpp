#include "core/atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace KestroCore {

namespace {

// QSaveFile reports no errno, but leaves the one of the call that failed.
bool failed(int *error)
{
    if (error)
        *error = errno ? errno : EIO;
    return false;
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &bytes, WholeFileMode mode, int *error)
{
    // Unbuffered, so that a short write shows here: in Qt 6.4 a failure while
    // commit() flushes its buffer is not reported, and the shortened file
    // replaces the old one.
    // QSaveFile refuses a folder before any call that would say why.
    if (QFileInfo(path).isDir()) {
        errno = EISDIR;
        return failed(error);
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(error);
    if (mode == WholeFileMode::NotExecutable) {
        // The new file takes over the mode of the one it replaces, so a
        // script written over an executable one would otherwise stay runnable.
        constexpr QFileDevice::Permissions execute = QFileDevice::ExeOwner | QFileDevice::ExeUser
                                                     | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        file.setPermissions(file.permissions() & ~execute);
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int failure = errno;
        file.cancelWriting();
        errno = failure;
        return failed(error);
    }
    errno = 0;
    if (!file.commit())
        return failed(error);
    return true;
}

} // namespace KestroCore
