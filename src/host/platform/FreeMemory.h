// What the heap holds free after a large print run.
#pragma once

namespace vemo::platform {

/// Hands the pages that the heap holds free back to the operating system. Freeing memory alone does not: the heap
/// keeps what lies below a block still in use, so a process that has printed a large case would keep its size. Where
/// the C library has no way to ask for this, the heap keeps the pages for the process, as before.
void returnFreeMemory() noexcept;

}  // namespace vemo::platform
