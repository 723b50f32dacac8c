#pragma once

#include <cstddef>

namespace KestroPlatform {

// Writes all size bytes to fd, going on after a signal. False on the first
// failed or empty write, with errno set (ENOSPC when the write took nothing
// and said no more).
bool writeAll(int fd, const char *data, std::size_t size);

} // namespace KestroPlatform
