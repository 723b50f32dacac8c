#include "core/removalplan.h"

#include "platform/direntries.h"
#include "platform/pathrules.h"

#include <QDir>

namespace KestroCore {

using KestroPlatform::FileIdentity;

bool folderAcceptable(const PlanRules &rules)
{
    return !rules.needsFolder || (!rules.folder.isEmpty() && QDir::isAbsolutePath(rules.folder));
}

RemovalPlan planBatch(const ScanResult &result, const CheckStates &checks, const PlanRules &rules)
{
    RemovalPlan plan;
    if (!folderAcceptable(rules)) {
        plan.refusal = RemovalPlan::FolderNotAbsolute;
        return plan;
    }

    // Every kept path of every group first: the same file may stand in two
    // groups (nested locations of different kinds), kept in one of them.
    QSet<QString> keptKeys;
    for (int g = 0; g < result.groups.size(); ++g) {
        const QList<FileEntry> &files = result.groups[g].files;
        for (int j = 0; j < files.size(); ++j) {
            if (!isChecked(checks, g, j)) {
                const QString key = KestroPlatform::pathKey(files[j].path);
                if (!keptKeys.contains(key)) {
                    keptKeys.insert(key);
                    plan.keptPaths.append(KestroPlatform::cleanPath(files[j].path));
                }
            }
        }
    }

    const QString &preferred = rules.preferredLinkTarget;
    const QList<int> fullyChecked = fullyCheckedGroups(result, checks);
    for (int g = 0; g < result.groups.size(); ++g) {
        const QList<FileEntry> &files = result.groups[g].files;
        if (!rules.includeFullyChecked && fullyChecked.contains(g)) {
            plan.leftOutGroups.append(g);
            continue;
        }
        QList<FileEntry> kept;
        for (int j = 0; j < files.size(); ++j) {
            if (isChecked(checks, g, j))
                continue;
            if (rules.link != LinkKind::None && !preferred.isEmpty()
                && KestroPlatform::samePath(files[j].path, preferred))
                kept.prepend(files[j]);
            else
                kept.append(files[j]);
        }
        for (int j = 0; j < files.size(); ++j) {
            if (!isChecked(checks, g, j))
                continue;
            PlannedFile planned { g, j, files[j], kept, -1 };
            if (keptKeys.contains(KestroPlatform::pathKey(planned.entry.path)))
                planned.skip = SkipReason::SameAsKept;
            else if (rules.link != LinkKind::None && kept.isEmpty())
                planned.skip = SkipReason::NoKeptFile;
            plan.files.append(planned);
        }
    }
    return plan;
}

RemovalGuard::RemovalGuard(const RemovalPlan &plan, const PlanRules &rules, IdentityFunction identity)
    : m_rules(rules)
    , m_identity(std::move(identity))
{
    for (const QString &path : plan.keptPaths) {
        const FileIdentity id = identityOf(path);
        if (id.valid)
            m_keptInodes.insert({ id.device, id.inode });
    }
}

FileIdentity RemovalGuard::identityOf(const QString &path) const
{
    return m_identity ? m_identity(path) : KestroPlatform::fileIdentity(path);
}

bool RemovalGuard::stillAsScanned(const FileEntry &entry, const FileIdentity &id) const
{
    if (!id.valid || !id.regular || id.size != entry.size || id.modifiedMs != entry.modifiedMs)
        return false;
    // The status-change time tells an edit whose modification time was put
    // back; unknown (0) in results read from older exports.
    if (entry.changedNs != 0 && id.changedNs != entry.changedNs)
        return false;
    // Another file moved into place with the same size and time is not the one scanned.
    return !entry.hasFileId
            || (entry.fileIndex == id.inode && entry.volumeSerial == KestroPlatform::foldDevice(id.device));
}

// A kept file: as scanned, its status-change time included until the
// program's own first link to it; from then on the time read after the
// last of them.
bool RemovalGuard::keptAsExpected(const FileEntry &entry, const FileIdentity &id) const
{
    const auto ours = m_keptChanged.constFind({ id.device, id.inode });
    if (ours == m_keptChanged.constEnd())
        return stillAsScanned(entry, id);
    FileEntry scanned = entry;
    scanned.changedNs = ours.value();
    return stillAsScanned(scanned, id);
}

void RemovalGuard::keptFileChangedByUs(const FileIdentity &keptNow) const
{
    if (keptNow.valid && m_keptInodes.contains({ keptNow.device, keptNow.inode }))
        m_keptChanged.insert({ keptNow.device, keptNow.inode }, keptNow.changedNs);
}

FileVerdict RemovalGuard::check(const PlannedFile &file) const
{
    FileVerdict verdict;
    if (file.skip >= 0) {
        verdict.reason = file.skip;
        return verdict;
    }
    const FileIdentity id = identityOf(file.entry.path);
    if (!id.valid) {
        verdict.reason = SkipReason::Missing;
        return verdict;
    }
    if (m_keptInodes.contains({ id.device, id.inode })) {
        verdict.reason = SkipReason::SameAsKept;
        return verdict;
    }
    if (!stillAsScanned(file.entry, id)) {
        verdict.reason = SkipReason::ChangedSinceScan;
        return verdict;
    }
    if (m_rules.keepCopyPerGroup && !file.kept.isEmpty()) {
        // The kept file is looked at afresh for every copy: another program
        // may have changed or removed it while the batch ran.
        const FileEntry *chosen = nullptr;
        for (const FileEntry &kept : file.kept) {
            const FileIdentity keptId = identityOf(kept.path);
            if (!keptAsExpected(kept, keptId) || keptId.sameFileAs(id))
                continue;
            if (m_rules.link == LinkKind::Hard && keptId.device != id.device) {
                if (!chosen)
                    chosen = &kept; // a hard link can't reach it; kept only if nothing better
                continue;
            }
            chosen = &kept;
            break;
        }
        if (!chosen) {
            verdict.reason = SkipReason::KeptFileGone;
            return verdict;
        }
        if (m_rules.link != LinkKind::None)
            verdict.linkTarget = chosen->path;
    }
    verdict.go = true;
    return verdict;
}

} // namespace KestroCore
