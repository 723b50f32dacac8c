#pragma once

#include "core/scanrecords.h"

#include <QStringList>

namespace KestroCore {

// The match key of a file: its parts joined with "|"; empty with no rule set.
// *parts (when not null) gets the parts, for a caller that groups on them.
QString buildMatchKey(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys,
                      QStringList *parts = nullptr);
// The key's parts; files are grouped on these, so that a name holding "|"
// can't make two different keys equal.
QStringList matchKeyParts(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys);
// -1 for an absent time; the time itself; or, with dateOnly, the start of
// its local calendar day.
qint64 dateBucket(qint64 ms, bool dateOnly);

// Name key of a file: complete base name, copy marker stripped when asked,
// lower-cased unless case-sensitive.
QString fileNameKey(const QString &path, const DuplicateCriteria &criteria);
// Removes one trailing copy marker, then trims.
QString stripCopySuffix(QString text);
// Parent folder of a clean path, as QFileInfo::absolutePath gives it.
QString parentFolder(const QString &path);

} // namespace KestroCore
