/*
 * Turns a scan result and a keep rule into check marks, and reads those marks back as paths or
 * group numbers. Marks are tied to files by position alone, so the commands take their shape from
 * emptyChecks and then fill in bytes. The readers go through isChecked, which lets a missing or
 * short array count as unchecked.
 */
#include "core/selection.h"

#include "platform/pathrules.h"

namespace KestroCore {

int pathDepth(const QString &path)
{
    // Separators are counted, not folders: an already clean "/a/b.jpg" gives 2.
    return int(KestroPlatform::cleanPath(path).count(QLatin1Char('/')));
}

int pickKeeperIndex(const QList<FileEntry> &files, int rule)
{
    const int n = int(files.size());
    if (n == 0)
        return -1;
    int best = 0;
    // The best depth is carried along so that the leading path isn't cleaned again for each
    // comparison; the date rules don't use it.
    int bestDepth = (rule == KeepRule::ShallowestPath || rule == KeepRule::DeepestPath) ? pathDepth(files[0].path) : 0;
    for (int i = 1; i < n; ++i) {
        switch (rule) {
        case KeepRule::Newest:
            if (files[i].modifiedMs > files[best].modifiedMs)
                best = i;
            break;
        case KeepRule::Oldest:
            if (files[i].modifiedMs < files[best].modifiedMs)
                best = i;
            break;
        case KeepRule::ShallowestPath:
        case KeepRule::DeepestPath: {
            const int depth = pathDepth(files[i].path);
            // With depths 3, 2, 2 the shallowest rule picks index 1 and the deepest index 0.
            if (rule == KeepRule::ShallowestPath ? depth < bestDepth : depth > bestDepth) {
                best = i;
                bestDepth = depth;
            }
            break;
        }
        default:
            return 0;
        }
    }
    return best;
}

CheckStates emptyChecks(const ScanResult &result)
{
    CheckStates checks;
    checks.reserve(result.groups.size());
    for (const DuplicateGroup &group : result.groups)
        checks.append(QByteArray(group.files.size(), '\0'));
    return checks;
}

bool autoSelect(const ScanResult &result, CheckStates &checks, int rule)
{
    if (result.groups.isEmpty())
        return false;
    checks = emptyChecks(result);
    for (int g = 0; g < result.groups.size(); ++g) {
        // Modification times 5, 9, 9 under Newest give keeper 1 and marks 1, 0, 1. An empty group
        // gives -1, but it has no marks to set.
        const int keeper = pickKeeperIndex(result.groups[g].files, rule);
        QByteArray &marks = checks[g];
        for (int j = 0; j < marks.size(); ++j)
            marks[j] = j == keeper ? 0 : 1;
    }
    return true;
}

bool selectAllDuplicates(const ScanResult &result, CheckStates &checks)
{
    if (result.groups.isEmpty())
        return false;
    checks = emptyChecks(result);
    for (QByteArray &marks : checks) {
        // Starts at 1 so the first file stays unchecked, whatever the keep rule; a group of one
        // file gets no mark.
        for (int j = 1; j < marks.size(); ++j)
            marks[j] = 1;
    }
    return true;
}

bool selectGroupDuplicates(const ScanResult &result, CheckStates &checks, int group)
{
    if (group < 0 || group >= result.groups.size())
        return false;
    // Used only for its sizes. Other groups keep their marks: missing arrays are appended, and
    // wrong-sized ones are cut or padded with zeros. Afterwards checks[group] is sure to exist.
    const CheckStates fitted = emptyChecks(result);
    for (int g = 0; g < fitted.size(); ++g) {
        if (g >= checks.size())
            checks.append(fitted[g]);
        else if (checks[g].size() != fitted[g].size())
            checks[g].resize(fitted[g].size(), '\0');
    }
    QByteArray &marks = checks[group];
    for (int j = 0; j < marks.size(); ++j)
        marks[j] = j == 0 ? 0 : 1;
    return true;
}

bool invertSelection(const ScanResult &result, CheckStates &checks)
{
    if (result.groups.isEmpty())
        return false;
    // Built apart from checks because the old marks are still being read. Old marks 1, 0 for a
    // group of three files become 0, 1, 1.
    CheckStates flipped = emptyChecks(result);
    for (int g = 0; g < flipped.size(); ++g) {
        QByteArray &marks = flipped[g];
        for (int j = 0; j < marks.size(); ++j)
            marks[j] = isChecked(checks, g, j) ? 0 : 1;
    }
    checks = flipped;
    return true;
}

bool isChecked(const CheckStates &checks, int group, int file)
{
    // The bounds come first, since at() must not be given an index out of range.
    return group >= 0 && group < checks.size() && file >= 0 && file < checks[group].size()
            && checks[group].at(file) != 0;
}

QStringList checkedFilePaths(const ScanResult &result, const CheckStates &checks)
{
    QStringList paths;
    // Groups without an array have nothing checked, and arrays beyond the last group have no
    // files.
    const int groups = int(qMin(result.groups.size(), checks.size()));
    for (int g = 0; g < groups; ++g) {
        const QList<FileEntry> &files = result.groups[g].files;
        for (int j = 0; j < files.size(); ++j) {
            if (isChecked(checks, g, j))
                paths.append(files[j].path);
        }
    }
    return paths;
}

QList<int> fullyCheckedGroups(const ScanResult &result, const CheckStates &checks)
{
    QList<int> groups;
    for (int g = 0; g < result.groups.size(); ++g) {
        const int n = int(result.groups[g].files.size());
        // Starting from n > 0 keeps an empty group from counting as fully checked.
        bool all = n > 0;
        for (int j = 0; all && j < n; ++j)
            all = isChecked(checks, g, j);
        if (all)
            groups.append(g);
    }
    return groups;
}

} // namespace KestroCore
