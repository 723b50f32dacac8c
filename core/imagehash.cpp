#include "core/imagehash.h"

#include "core/scanrecords.h"

namespace KestroCore {

const QSet<QString> &imageSuffixSet()
{
    static const QSet<QString> set = [] {
        const QStringList list = defaultImageExtensions();
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return set;
}

bool isImageFile(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return false;
    return imageSuffixSet().contains(path.mid(dot + 1).toLower());
}

} // namespace KestroCore
