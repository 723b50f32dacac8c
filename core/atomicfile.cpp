#include "core/atomicfile.h"

#include <QSaveFile>

namespace KestroCore {

bool writeWholeFile(const QString &path, const QByteArray &bytes, bool ownerOnly)
{
    // Unbuffered, so that a short write shows here: in Qt 6.4 a failure while
    // commit() flushes its buffer is not reported, and the shortened file
    // replaces the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace KestroCore
