#pragma once

// The byte formats of the result exports and the redaction of user names,
// free of the window so that they can be tested byte for byte.

#include "core/scanrecords.h"
#include "platform/pathrules.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace KestroCore {

struct ExportOptions {
    bool checkedOnly = false;   // list only the checked files
    bool withKeyAndTime = true; // add the group key and the modification time
    bool redact = false;        // hide user names in paths and keys
};

// What the redaction knows of the machine: the home folder (clean form) and
// the login name.
struct RedactionContext {
    QString homePath;
    QString loginName;

    // The user the program runs as; read once.
    static const RedactionContext &current();
};

// Hides the user-name component of a path with "***", keeping '/': the
// component after /home, /media, /run/media and /Users, the last component
// of the home folder, and the login name wherever it stands as a whole
// component. Other paths come back unchanged. keyText compares without case,
// for the lower-cased paths inside group keys.
QString redactUserPath(const QString &path, const RedactionContext &context, bool keyText = false);
QString redactUserPath(const QString &path);

// A group key with its path text hidden: the folder parts (FP:) and drive
// roots (DR:) of a match key are redacted like paths; the parts that hold a
// path or folder name relative to something (RP:, FD:) become "***". Keys
// without path text (digests, "SIM:…", "img-…", "empty") come back unchanged.
QString redactGroupKey(const QString &key, const RedactionContext &context);
QString redactGroupKey(const QString &key);

// The files an export lists, in group and file order: every file, or with
// checkedOnly those whose path is among checkedPaths.
// Calls visit(groupIndex, file) per listed file.
template<typename Visit>
void forEachListedFile(const QList<DuplicateGroup> &groups, const QStringList &checkedPaths, bool checkedOnly,
                       Visit &&visit);

// The CSV list (RFC 4180): the header "group,path,size,modified,key", then
// one row per listed file; UTF-8 without BOM, CR LF after every line.
QByteArray csvExport(const QList<DuplicateGroup> &groups, const QStringList &checkedPaths,
                     const ExportOptions &options);

// A POSIX sh script that removes exactly the given files: "#!/bin/sh", the
// note's lines as "# " comments, then one "rm -f -- '<path>'" per path, LF
// line ends. A path holding a line feed can't be written safely on one
// line; it is left out and named in skipped.
struct RemovalScript {
    QByteArray bytes;
    QStringList skipped;
};
RemovalScript removalScript(const QStringList &paths, const QString &note = QString());

// The positions of the groups whose every file is checked. A script runs
// later, elsewhere, with nobody to ask: it leaves such groups out, or it
// would remove every copy.
QList<int> fullyCheckedGroups(const QList<DuplicateGroup> &groups, const QStringList &checkedPaths);

// The text single-quoted for sh, with each ' written as '\''.
QString shellQuoted(const QString &text);

// The free name of the n-th copy (n >= 2) of a file named name:
// "photo.jpg" -> "photo (2).jpg", "README" -> "README (2)",
// ".profile" -> ".profile (2)".
QString numberedCopyName(const QString &name, int n);

template<typename Visit>
void forEachListedFile(const QList<DuplicateGroup> &groups, const QStringList &checkedPaths, bool checkedOnly,
                       Visit &&visit)
{
    // A set built once: a list search per file costs files x checks.
    QSet<QString> checked;
    if (checkedOnly) {
        checked.reserve(checkedPaths.size());
        for (const QString &path : checkedPaths)
            checked.insert(KestroPlatform::pathKey(path));
    }
    for (int i = 0; i < groups.size(); ++i) {
        for (const FileEntry &file : groups.at(i).files) {
            if (!checkedOnly || checked.contains(KestroPlatform::pathKey(file.path)))
                visit(i, file);
        }
    }
}

} // namespace KestroCore
