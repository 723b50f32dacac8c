#include "platform/pathrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/stat.h>

namespace KestroPlatform {

QString cleanPath(const QString &path)
{
    return QDir::cleanPath(path);
}

QString pathKey(const QString &path)
{
    const QString clean = cleanPath(path);
    return kPathCaseSensitivity == Qt::CaseSensitive ? clean : clean.toCaseFolded();
}

bool samePath(const QString &a, const QString &b)
{
    return pathKey(a) == pathKey(b);
}

QString userTrashFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Trash"));
}

QString mountRootOf(const QString &path)
{
    static QMutex mutex;
    static QHash<quint64, QString> rootsByDevice;

    // A vanished file (or folder) still belongs to the volume of the nearest
    // folder above it that exists: ask about that one, so that neither the
    // device nor the root is taken from a path that is not there.
    QString existing = QDir::cleanPath(path);
    struct stat st {};
    while (::stat(QFile::encodeName(existing).constData(), &st) != 0) {
        const QString up = QFileInfo(existing).absolutePath();
        if (up == existing || up.isEmpty())
            return QStringLiteral("/");
        existing = up;
    }
    const quint64 dev = quint64(st.st_dev);
    {
        QMutexLocker lock(&mutex);
        // A device number comes back for the next volume mounted elsewhere:
        // a root that is no longer on it is looked up again.
        const auto it = rootsByDevice.constFind(dev);
        struct stat root {};
        if (it != rootsByDevice.constEnd() && ::stat(QFile::encodeName(it.value()).constData(), &root) == 0
            && quint64(root.st_dev) == dev)
            return it.value();
    }
    const QString root = QStorageInfo(existing).rootPath();
    // No answer is no reason to call the whole device "/": the next path
    // asks again.
    if (root.isEmpty())
        return QStringLiteral("/");
    QMutexLocker lock(&mutex);
    rootsByDevice.insert(dev, root);
    return root;
}

} // namespace KestroPlatform
