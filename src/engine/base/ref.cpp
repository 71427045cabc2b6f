/*
 * Throws std::logic_error naming the handle's type in readable form, or by its raw type_info name
 * where demangling gives null.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace nursery {

void throwEmptyRef(const std::type_info& handle) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(handle.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("use of an empty ") + (name ? name.get() : handle.name()));
}

} // namespace nursery
