#pragma once

#include <QString>

namespace KestroPlatform {

enum class LinkOutcome {
    Done,          // the link now stands at the path
    AlreadyLinked, // the path was a hard link to the target already; nothing changed
    BadTarget,     // empty, relative, missing, or not a regular file
    SameFile,      // the path is the target itself (same device and inode)
    OtherDevice,   // a hard link can't cross file systems
    PathInTheWay,  // a folder or special file stands at the path
    Failed,        // the system refused; the path is as it was
};

inline bool linkSucceeded(LinkOutcome outcome)
{
    return outcome == LinkOutcome::Done || outcome == LinkOutcome::AlreadyLinked;
}

// Both replace the copy at path (a regular file, a symbolic link, or no
// entry at all) by a link to target without a moment in which neither
// exists: the link is made under a temporary name in path's folder, then
// renamed over path. Whatever fails leaves path untouched.

// A symbolic link whose content is target's absolute, clean path.
LinkOutcome replaceWithSymlink(const QString &path, const QString &target);

// A hard link (link(2)) to target, which must lie on path's file system.
LinkOutcome replaceWithHardLink(const QString &path, const QString &target);

} // namespace KestroPlatform
