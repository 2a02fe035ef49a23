#pragma once

#include <memory>
#include <vector>

#include "engine/render/composition.h"

namespace hall {

class Tiles;

/// Finds, frame by frame, the parts of the picture that may differ from the frame before. In most frames only a hand
/// or a sparkle moves, and drawing costs by the pixel.
///
/// It keeps, for each square of the picture, one number made from the triangles of the last composition that reach it,
/// so each frame numbers only its own.
class ChangeFinder {
public:
    ChangeFinder();
    ChangeFinder(const ChangeFinder&) = delete;
    ChangeFinder& operator=(const ChangeFinder&) = delete;
    ChangeFinder(ChangeFinder&&) noexcept;
    ChangeFinder& operator=(ChangeFinder&&) noexcept;
    ~ChangeFinder();

    /// Takes note of a composition that fills a picture of this size.
    void Start(const Composition& now, int width, int height);
    /// The parts of the picture, from its top left, that may differ between the composition noted last and `now`,
    /// which is noted in its place. They don't overlap.
    std::vector<PixelRect> Next(const Composition& now);

private:
    std::unique_ptr<Tiles> last_;
    std::unique_ptr<Tiles> next_;
    std::vector<DrawList> lastMaskSets_;
};

/// The same for two compositions of the same view.
std::vector<PixelRect> ChangedAreas(const Composition& before, const Composition& now, int width, int height);

}  // namespace hall
