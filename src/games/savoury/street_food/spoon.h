#pragma once

#include "engine/core/random.h"
#include "kit/shaker/shaker.h"

namespace hall {

/// A spoon that tips its ingredient over the food, piece by piece, for eight seconds a turn.
class Spoon : public Shaker {
public:
    /// Prepares a turn with an ingredient whose pieces have `count` pictures.
    void SetCandyCount(int count, int ingredient) {
        texName = Text(food_, "_ingre", ingredient);
        Shaker::SetCandyCount(count);
    }

protected:
    /// Its two pictures are named after the food.
    explicit Spoon(const std::string& food, const std::string& sparkle = {})
        : Shaker({.dropInterval = 0.3F,
                  .shakeSeconds = 8,
                  .height = 2.2F,
                  .spoutOffset = -0.2F,
                  .spoutHeight = 1.9F,
                  .triggerFit = 0.8F,
                  .sound = "putdecor",
                  .sparkle = sparkle,
                  .heldPicture = food + "_ingre_spoon",
                  .restingPicture = food + "_ingre_spoon2"}),
          food_(food) {}

    /// Each piece falls at an angle of its own, or the heap would look printed.
    Object& GenerateCandy() override {
        Object& piece = Shaker::GenerateCandy();
        piece.SetLocalRotation(RandomFloat(-kMostTilt, kMostTilt));
        return piece;
    }

private:
    static constexpr float kMostTilt = 60;

    std::string food_;
};

}  // namespace hall
