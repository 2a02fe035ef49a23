/*
 * Finds a layer by its name's position in EnumNames, so those names must stay in the order of the
 * enumerators.
 */
#include "engine/render/sorting.h"

#include <algorithm>

#include "engine/core/text.h"

namespace hall {

std::optional<SortingLayer> FindSortingLayer(std::string_view name) {
    static const auto names = Split(EnumNames(SortingLayer{}), ' ');
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<SortingLayer>(found - names.begin());
}

}  // namespace hall
