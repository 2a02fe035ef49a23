/*
 * Gives each distinct layer name an index in order of first use, kept for the whole process, with
 * "Default" at 0.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/fault.h"

namespace hall {

Layer::Layer(std::string_view name) {
    constexpr int kMostLayers = 64;
    static std::vector<std::string> names{"Default"};

    index_ = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    // Refusing index 64 keeps every index a valid shift in a 64-bit mask.
    if (index_ == kMostLayers) throw Fault("There is no room for another layer: ", name);
    if (index_ == static_cast<int>(names.size())) names.emplace_back(name);
}

}  // namespace hall
