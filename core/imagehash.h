#pragma once

#include <QSet>
#include <QString>

namespace KestroCore {

// The default image extensions, built once; read-only afterwards.
const QSet<QString> &imageSuffixSet();
// The lower-cased suffix of path is an image suffix.
bool isImageFile(const QString &path);

} // namespace KestroCore
