#pragma once
// How the C library's allocator holds memory in a long-running tray
// program whose threads mostly wait.

namespace zintor::platform {

// At most two allocation arenas, whatever the number of threads: an arena
// of its own per worker keeps that worker's freed memory resident.
// Before any thread starts.
void LimitAllocationArenas();

// Gives freed heap memory back to the system, after a burst of allocation
// (start-up) whose temporaries are gone.
void ReturnFreedMemory();

}  // namespace zintor::platform
