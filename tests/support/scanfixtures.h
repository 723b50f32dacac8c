#pragma once

// Scan results built by hand, for tests and benchmarks that start where a
// scan has finished.

#include "core/scanrecords.h"
#include "core/selection.h"
#include "platform/direntries.h"
#include "platform/filemoves.h"

#include <QByteArray>
#include <QLatin1Char>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A listed file that need not exist.
inline KestroCore::FileEntry makeFile(const QString &path, qint64 size, qint64 modifiedMs)
{
    KestroCore::FileEntry entry;
    entry.path = path;
    entry.size = size;
    entry.modifiedMs = modifiedMs;
    return entry;
}

inline KestroCore::DuplicateGroup makeGroup(const QString &key, const QList<KestroCore::FileEntry> &files)
{
    KestroCore::DuplicateGroup group;
    group.key = key;
    group.files = files;
    return group;
}

// A file as the scan saw it a moment ago, identity and all.
inline KestroCore::FileEntry scannedFile(const QString &path)
{
    const KestroPlatform::FileIdentity id = KestroPlatform::fileIdentity(path);
    KestroCore::FileEntry entry;
    entry.path = path;
    entry.size = id.size;
    entry.modifiedMs = id.modifiedMs;
    entry.volumeSerial = KestroPlatform::foldDevice(id.device);
    entry.fileIndex = id.inode;
    entry.hasFileId = true;
    entry.changedNs = id.changedNs;
    return entry;
}

// Appends one group per list of names; a leading '*' marks a checked file.
// place makes the file for a name (group is its group's index in result)
// and returns its path.
inline void addMarkedGroups(KestroCore::ScanResult &result, KestroCore::CheckStates &checks,
                            const std::vector<QStringList> &names,
                            const std::function<QString(const QString &name, int group)> &place)
{
    for (const QStringList &list : names) {
        KestroCore::DuplicateGroup group;
        QByteArray marks;
        const int index = int(result.groups.size());
        for (QString name : list) {
            const bool checked = name.startsWith(QLatin1Char('*'));
            if (checked)
                name.remove(0, 1);
            group.files.append(scannedFile(place(name, index)));
            marks.append(checked ? 1 : 0);
        }
        result.groups.append(group);
        checks.append(marks);
    }
}
