#include "platform/pathrules.h"

#include <QDir>
#include <QFile>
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

    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0) {
        // A vanished file still belongs to the volume of its folder.
        const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
        if (::stat(parent.constData(), &st) != 0)
            return QStringLiteral("/");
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
    QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty())
        root = QStringLiteral("/");
    QMutexLocker lock(&mutex);
    rootsByDevice.insert(dev, root);
    return root;
}

} // namespace KestroPlatform
