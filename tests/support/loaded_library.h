#pragma once

#include <dlfcn.h>

namespace nursery {

/// Whether this process has loaded the library of that file name, such as "libzip.so.4". Loads nothing.
inline bool isLoaded(const char* file) {
    void* handle = dlopen(file, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

} // namespace nursery
