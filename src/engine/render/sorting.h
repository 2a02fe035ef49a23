#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace hall {

/// The sheets on which things are drawn, from back to front.
enum class SortingLayer {
    Back,
    Default,  ///< the world
    Front,    ///< above the whole world, below the canvas
    UI,       ///< the canvas
    Top,      ///< above the canvas: what a finger drags, the tutorial hand
    Effects,
};
constexpr const char* EnumNames(SortingLayer) { return "Back Default Front UI Top Effects"; }

std::optional<SortingLayer> FindSortingLayer(std::string_view name);

/// A place in the drawing order: the greater one lies on top. Equal ones are drawn in the order of the scene's tree.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;  ///< minus the depth

    auto operator<=>(const SortKey&) const = default;
};

}  // namespace hall
