#pragma once

#include "platform/filemoves.h"

#include <QString>

namespace KestroPlatform {

enum class LinkOutcome {
    Done,          // the link now stands at the path
    AlreadyLinked, // the path was another hard link of the target's file already; nothing changed
    BadTarget,     // empty, relative, missing, or not a regular file
    SameFile,      // the target is the path itself, or leads to it; nothing changed
    OtherDevice,   // a hard link can't cross file systems
    PathInTheWay,  // a folder or special file stands at the path
    Failed,        // the system refused; the path is as it was
    Changed,       // the copy changed between the check and the swap; it was left as it now is
    TargetChanged, // the kept file's path named another file by the time of the link; nothing changed
};

inline bool linkSucceeded(LinkOutcome outcome)
{
    return outcome == LinkOutcome::Done || outcome == LinkOutcome::AlreadyLinked;
}

// Both replace the copy at path (a regular file, a symbolic link, or no
// entry at all) by a link to target without a moment in which neither
// exists: the link is made under a temporary name in path's folder, then
// swapped with path in one step (renameat2 RENAME_EXCHANGE). What was
// swapped out must still be the entry that was checked (device, inode,
// size, modification time, and right before the swap the status-change
// time); an entry another program saved in the meantime is swapped back
// and kept (Changed). A hard link must lead to the file checked at target
// (TargetChanged). Whatever fails leaves path untouched.

// error: the errno value of a Failed outcome (why the system refused).

// A symbolic link whose content is target's absolute, clean path.
LinkOutcome replaceWithSymlink(const QString &path, const QString &target, int *error = nullptr);

// A hard link (link(2)) to target, which must lie on path's file system.
// keptAfter: the kept file as its descriptor shows it once the program's
// own steps are done (a link changes its status-change time), when any
// step was taken.
LinkOutcome replaceWithHardLink(const QString &path, const QString &target, FileIdentity *keptAfter = nullptr,
                                int *error = nullptr);

} // namespace KestroPlatform

namespace KestroPlatform {

// Test seam: called with the copy's path between the check and the link,
// so that a test can change the copy or the kept file in that moment.
// Null: no call.
using LinkSwapHook = void (*)(const QString &path);
void setLinkSwapHookForTesting(LinkSwapHook hook);

} // namespace KestroPlatform
