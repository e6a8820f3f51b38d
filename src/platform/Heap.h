#pragma once

namespace platform {
// Prepares the heap for the start: the first windows' objects and back
// buffers come from one region the system may back with large pages, so
// that showing them costs a few hundred page faults instead of thousands.
// Called once, first thing in the program; does nothing where the system
// offers no such pages.
void prepareStartupHeap();
}  // namespace platform
