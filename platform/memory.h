#pragma once

namespace KestroPlatform {

// Hands memory that the program freed but the allocator kept back to the
// system, so that a large transient structure doesn't stay in the peak.
void releaseFreedMemory();

} // namespace KestroPlatform
