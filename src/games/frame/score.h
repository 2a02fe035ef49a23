#pragma once

namespace hall {

/// How the customer takes it. The values number the pictures of the reaction bubble.
enum class Reaction { None, Wrong, Near, Right };

/// What one choice or one move earns. The stars of a perfect dish add up to three.
struct Score {
    float stars = 0;
    int coins = 0;
    Reaction reaction = Reaction::Right;

    /// One of `turns` equal shares. Coins that don't divide are lost.
    constexpr Score SharedAmong(int turns) const {
        return {stars / static_cast<float>(turns), coins / turns, reaction};
    }
};

constexpr Score kSmile{.reaction = Reaction::Right};
constexpr Score kShrug{.reaction = Reaction::Near};
constexpr Score kFrown{.reaction = Reaction::Wrong};
constexpr Score kUnnoticed{.reaction = Reaction::None};

}  // namespace hall
