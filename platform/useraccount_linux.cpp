/*
 * Looks up the effective user id with getpwuid_r, whose strings live in the caller's buffer.
 */
#include "platform/useraccount.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace KestroPlatform {

QString loginName()
{
    // May be -1 when the system states no limit.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return QString();
    return QFile::decodeName(found->pw_name);
}

} // namespace KestroPlatform
