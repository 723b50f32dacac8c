#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

// The icon of a file's type, found from its name alone and kept per suffix:
// a results list of many files never opens one of them to pick an icon.
class FileTypeIcons
{
public:
    FileTypeIcons();

    QIcon forPath(const QString &path);
    QIcon folderIcon() const { return m_folder; }

private:
    QHash<QString, QIcon> m_bySuffix;
    QIcon m_file;
    QIcon m_folder;
};
