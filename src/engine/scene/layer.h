#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace hall {

/// What cameras and collider queries filter objects by. Any name makes a layer; objects start on "Default".
class Layer {
public:
    Layer() = default;
    explicit Layer(std::string_view name);

    uint64_t Bit() const { return uint64_t{1} << index_; }
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

/// A set of layers, empty by default. Templates write it as a list of names, or "all".
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Add(Layer(name));
    }

    static LayerMask All() {
        LayerMask all;
        all.bits_ = ~uint64_t{0};
        return all;
    }

    void Add(Layer layer) { bits_ |= layer.Bit(); }
    bool Has(Layer layer) const { return (bits_ & layer.Bit()) != 0; }
    bool operator==(const LayerMask&) const = default;

private:
    uint64_t bits_ = 0;
};

}  // namespace hall
