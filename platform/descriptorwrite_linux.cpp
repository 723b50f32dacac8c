/*
 * Loops over write(2) until the buffer is used up, moving past whatever a short write took.
 */
#include "platform/descriptorwrite.h"

#include <cerrno>
#include <unistd.h>

namespace KestroPlatform {

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        // Cleared so that a write returning 0 isn't reported with an errno left by an earlier
        // call.
        errno = 0;
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (errno == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace KestroPlatform
