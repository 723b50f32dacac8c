/*
 * Asks glibc to trim free heap memory, leaving no extra padding.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace KestroPlatform {

void releaseFreedMemory()
{
    ::malloc_trim(0);
}

} // namespace KestroPlatform
