/*
 * Loads a library through dlopen and finds its functions by name; one failed look-up marks it for
 * good.
 */
#include "engine/system/late_library.h"

#include <dlfcn.h>

namespace hall {

LateLibrary::LateLibrary(const char* file) : handle_(dlopen(file, RTLD_LAZY)) {}

void* LateLibrary::Find(const char* name) {
    void* function = handle_ ? dlsym(handle_, name) : nullptr;
    if (!function) isWhole_ = false;
    return function;
}

}  // namespace hall
