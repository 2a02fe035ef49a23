/*
 * Turns a mangled type name into a readable one and cuts a leading `hall::`, so `hall::Animator`
 * reads `Animator`; if demangling fails, the raw name serves.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hall {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    const std::string name = spelt ? spelt.get() : type.name();
    return name.starts_with("hall::") ? name.substr(name.find("::") + 2) : name;
}

}  // namespace hall
