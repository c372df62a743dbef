/*
 * Wraps `dlopen` and `dlsym` so that a failure becomes an exception instead of a null pointer.
 */
#include "platform/core/shared_library.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace qm {

void* sharedLibrary(const char* file) {
    // `RTLD_NOW` resolves functions here, so a missing one fails the load, not a later call.
    void* const library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("cannot load ") + file + ": " + dlerror());
    return library;
}

void* functionIn(void* library, const char* name) {
    void* const function = dlsym(library, name);
    if (!function) throw std::runtime_error(std::string("the library has no ") + name);
    return function;
}

}  // namespace qm
