/*
 * Has glibc return unused heap memory, with no extra slack kept.
 */
#include "engine/system/heap.h"

#include <malloc.h>

namespace hall {

void TrimHeap() { malloc_trim(0); }

}  // namespace hall
