#include "platform/memory_use.h"

#include <malloc.h>

namespace zintor::platform {

void LimitAllocationArenas() {
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 2);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace zintor::platform
