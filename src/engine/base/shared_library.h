#pragma once

#include <dlfcn.h>
#include <fmt/core.h>

#include <string>

namespace nursery {

/// A system library that is opened when it is first needed rather than with the program, so that a library which a
/// game may never use, and all that it stands on, takes no memory. Any thread may open one. It stays open until the
/// program ends, as work on another thread may still be in it while the program quits.
class SharedLibrary {
public:
    /// Opens the library of that file name, such as "libcurl.so.4".
    explicit SharedLibrary(const char* file) : file_(file) {
        handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) fault_ = fmt::format("{} cannot be loaded: {}", file, dlerror());
    }

    /// Points `function` at the library's function of that name, or at nothing, where the fault says why.
    template <typename Function>
    void find(Function*& function, const char* name) {
        function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
        if (!function && fault_.empty()) fault_ = fmt::format("{} has no {}", file_, name);
    }

    /// Why the library cannot be used; empty where it can.
    const std::string& fault() const { return fault_; }

protected:
    void setFault(std::string fault) { fault_ = std::move(fault); }

private:
    const char* file_;
    void* handle_ = nullptr;
    std::string fault_;
};

} // namespace nursery
