#pragma once

#include <cerrno>

namespace KestroPlatform {

// Runs a system call again while a signal interrupted it (a negative result
// with EINTR), and returns its last result.
template<typename F>
auto retry(F f)
{
    decltype(f()) r;
    do {
        r = f();
    } while (r < 0 && errno == EINTR);
    return r;
}

} // namespace KestroPlatform
