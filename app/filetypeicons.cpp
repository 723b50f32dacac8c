/*
 * Picks an icon by lower-case suffix from the icon theme, with the plain file icon as last resort,
 * and keeps each answer in a hash so that a suffix is looked up once.
 */
#include "app/filetypeicons.h"

#include <QFileIconProvider>
#include <QMimeDatabase>

FileTypeIcons::FileTypeIcons()
{
    QFileIconProvider provider;
    m_file = provider.icon(QFileIconProvider::File);
    m_folder = provider.icon(QFileIconProvider::Folder);
}

QIcon FileTypeIcons::forPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot right after the slash starts a hidden name, not a suffix: "/a/.bashrc" has slash 2 and
    // dot 3, giving an empty suffix, while "/a/x.JPG" gives "jpg".
    const QString suffix = dot > slash + 1 ? path.mid(dot + 1).toLower() : QString();
    auto it = m_bySuffix.constFind(suffix);
    if (it != m_bySuffix.constEnd())
        return *it;
    QIcon icon = m_file;
    if (!suffix.isEmpty()) {
        static const QMimeDatabase mimes;
        const QMimeType type = mimes.mimeTypeForFile(QStringLiteral("x.") + suffix, QMimeDatabase::MatchExtension);
        icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), m_file));
    }
    m_bySuffix.insert(suffix, icon);
    return icon;
}
