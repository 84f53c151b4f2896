/*
 * Asks glibc to trim its heap; elsewhere the call does nothing.
 */
#include "host/platform/FreeMemory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vemo::platform {

void returnFreeMemory() noexcept {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace vemo::platform
