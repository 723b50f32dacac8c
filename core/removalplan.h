#pragma once

// What a batch action may do with the checked files, decided from the scan
// result and the marks alone, and the check each file passes right before
// it is acted on. Only the window knows the groups, so only here can it be
// made sure that every group keeps a copy, that the kept file is never the
// one removed, and that nothing changed since the scan is touched.

#include "core/scanrecords.h"
#include "core/selection.h"
#include "platform/filemoves.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace KestroCore {

struct LinkKind { enum Value : int { None = 0, Symbolic = 1, Hard = 2 }; };

// Why a checked file is left alone.
struct SkipReason {
    enum Value : int {
        SameAsKept,       // the same path or the same inode as a kept file
        ChangedSinceScan, // size, modification or status-change time, or kind differ from the scan
        Missing,          // nothing at the path any more
        KeptFileGone,     // no kept file of its group is still there as scanned
        NoKeptFile,       // a link method, and the group keeps no file to link to
    };
};

struct PlanRules {
    // Removals: each group must keep a file, still as scanned. Backing up,
    // which can be undone, needs no kept file.
    bool keepCopyPerGroup = true;
    // Groups whose every file is checked: acted on only when the user agreed.
    bool includeFullyChecked = false;
    int link = LinkKind::None;
    // The folder the files go to (move, backup); it must be absolute.
    bool needsFolder = false;
    QString folder;
    // The kept file the user typed for the links; used only in its own group.
    QString preferredLinkTarget;
};

struct PlannedFile {
    int group = -1;
    int file = -1;
    FileEntry entry;       // as scanned
    QList<FileEntry> kept; // the group's unchecked files, the preferred link target first
    int skip = -1;         // a SkipReason found from the result alone, else -1
};

struct RemovalPlan {
    enum Refusal { None, FolderNotAbsolute };
    Refusal refusal = None; // when set, nothing may be acted on
    QList<PlannedFile> files;   // every checked file of the groups acted on, in group order
    QList<int> leftOutGroups;   // fully checked groups not acted on
    QStringList keptPaths;      // clean paths of every group's unchecked files
};

// False when the rules need a folder and theirs is empty or relative: it
// would resolve against the working folder.
bool folderAcceptable(const PlanRules &rules);

RemovalPlan planBatch(const ScanResult &result, const CheckStates &checks, const PlanRules &rules);

// lstat of one path; tests hand in their own.
using IdentityFunction = std::function<KestroPlatform::FileIdentity(const QString &path)>;

struct FileVerdict {
    bool go = false;
    int reason = SkipReason::SameAsKept; // when !go
    QString linkTarget;                  // link methods: the kept file to link to
};

// Checks planned files against the disk as it is now. Built once per
// batch, it learns the identity of every kept file first, so a checked
// path reaching a kept file through another name is caught in any group.
class RemovalGuard
{
public:
    RemovalGuard(const RemovalPlan &plan, const PlanRules &rules, IdentityFunction identity = {});

    // The plan's own verdict first, then the disk's.
    FileVerdict check(const PlannedFile &file) const;

    // After the program's own step on a kept file (a link to it changes its
    // status-change time): the time keptNow shows, read from the kept file's
    // descriptor right after that step, is the one expected from then on.
    void keptFileChangedByUs(const KestroPlatform::FileIdentity &keptNow) const;

private:
    KestroPlatform::FileIdentity identityOf(const QString &path) const;
    bool stillAsScanned(const FileEntry &entry, const KestroPlatform::FileIdentity &id) const;
    bool keptAsExpected(const FileEntry &entry, const KestroPlatform::FileIdentity &id) const;

    PlanRules m_rules;
    IdentityFunction m_identity;
    QSet<QPair<quint64, quint64>> m_keptInodes;
    // The status-change time of each kept file the program linked to, read
    // after the last of its own links (before the first, the scan's holds).
    mutable QHash<QPair<quint64, quint64>, qint64> m_keptChanged;
};

} // namespace KestroCore
