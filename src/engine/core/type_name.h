#pragma once

#include <string>
#include <typeinfo>

namespace hall {

/// A class's name as the code spells it, without its namespace. For messages.
std::string TypeName(const std::type_info& type);

}  // namespace hall
