#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/pixel_grid.h"
#include "engine/render/sprite.h"

namespace hall {

/// How a triangle's picture lies over the world: at a place (x, y), its texture coordinates are
/// `atOrigin + perX * x + perY * y`.
///
/// Each pixel's texture coordinates are worked out from where the pixel is, and not from the corners of what is drawn
/// there, so a piece cut from a triangle shows exactly what the whole triangle shows in its place.
struct TextureMapping {
    Vec2 atOrigin;
    Vec2 perX;
    Vec2 perY;

    bool operator==(const TextureMapping&) const = default;
};

/// A corner of a triangle. Texture coordinates run from (0, 0) at a picture's top left to (1, 1).
/// A triangle has one tint, that of its last corner, and one mapping, which a list gives all three.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel tint{255, 255, 255, 255};
    TextureMapping mapping;  ///< set by the list

    bool operator==(const Vertex&) const = default;
};

/// The mapping that takes each corner of a triangle to its `uv`. A triangle without area shows its first corner's.
TextureMapping MappingThrough(std::span<const Vertex, 3> corners);

/// The smallest rectangle round some vertices, which are not none.
Rect BoundsOf(std::span<const Vertex> vertices);

/// `color` as a premultiplied pixel.
Pixel ToPixel(Color color);

/// Where a picture shows, given the sprite masks that apply to it.
enum class Masking { None, Inside };
constexpr const char* EnumNames(Masking) { return "None Inside"; }

/// A texture as it was at one moment, so that a list from an earlier frame can still be compared.
struct TextureUse {
    TextureUse(const Texture* used = nullptr) : texture(used), revision(used ? used->Revision() : 0) {}
    bool operator==(const TextureUse& other) const { return revision == other.revision; }

    const Texture* texture;
    uint64_t revision;
};

/// All that must be equal for triangles to be drawn in one call.
struct DrawState {
    Shader shader = Shader::Sprite;
    TextureUse picture, reveal, stencil;  ///< the main texture, "_RenderTex" and "_MaskTex"
    Color color{1, 1, 1, 1};              ///< the hue of "_Color" with "_Alpha"
    float saturation = 1;
    float cutoff = 0;
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;
    bool writesAlpha = true;
    bool opaque = false;
    bool sharp = false;  ///< texels lie exactly on pixels, so there is nothing to filter
    std::optional<Rect> clip;
    Masking masking = Masking::None;
    int maskSet = 0;

    bool operator==(const DrawState&) const = default;
};

/// Triangles in the order in which they are drawn, gathered into batches. The list does not own its textures: they
/// must live until it has been drawn. Where a material is optional, none is the plain sprite shader.
class DrawList {
public:
    struct Batch {
        DrawState state;
        int first = 0;
        int count = 0;

        bool operator==(const Batch&) const = default;
    };

    /// A list for a picture that shows `view` of the world; quads outside it are dropped. Knowing the picture's
    /// `pixelsPerUnit` lets it spare some filtering.
    explicit DrawList(Rect view = {}, float pixelsPerUnit = 0) : view_(view), pixelsPerUnit_(pixelsPerUnit) {}

    /// A sprite at its own size in world units, with its pivot at the origin of `toWorld`.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, Color tint, const Material* material = nullptr);
    /// A sprite whose canvas is stretched over `area`.
    void AddStretched(const Sprite& sprite, const Affine& toWorld, Rect area, Color tint,
                      const Material* material = nullptr);
    /// Only `part` of the sprite's canvas (in pixels from its bottom left), stretched over `area`.
    void AddPart(const Sprite& sprite, Rect part, const Affine& toWorld, Rect area, Color tint,
                 const Material* material = nullptr);
    /// The sprite stretched over `area` but for its border, one pixel of which measures `unitsPerPixel` there.
    void AddSliced(const Sprite& sprite, const Affine& toWorld, Rect area, float unitsPerPixel, Color tint,
                   const Material* material = nullptr);
    /// `source` of a texture, upright over `area`. With no texture it is a plain rectangle.
    void AddQuad(const Texture* texture, PixelRect source, const Affine& toWorld, Rect area, Color tint,
                 const Material* material = nullptr);
    /// Triangles, three vertices each. With no texture they show the material's.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& toWorld,
                      const Material* material = nullptr);
    /// Triangles already in the world, drawn in that state, as in another list.
    void Append(const DrawState& state, std::span<const Vertex> triangles);
    /// All of another list's triangles, after these.
    void Append(const DrawList& other);

    /// Until the matching `PopClip`, only what lies inside `area` (in the world) and all earlier clips is drawn.
    void PushClip(Rect area);
    void PopClip();

    /// What follows is masked by the set of masks with that number. For the renderer.
    void SetMasking(Masking masking, int maskSet);

    /// The same list for a picture of this size, but with every triangle cut to where it meets `areas` (pixels from the
    /// picture's top left) and to its own clip. Drawn, it changes nothing outside them, in one call a batch. What the
    /// solid parts of a later sprite hide is left out, and those parts come first, unblended; the picture is the same.
    DrawList CutTo(std::span<const PixelRect> areas, int width, int height) const;

    Rect View() const { return view_; }
    /// Whether anything drawn over `area` would be kept: it lies in the view and in the clips. Lets a costly picture
    /// be spared when it would be dropped anyway.
    bool Shows(const Affine& toWorld, Rect area) const;
    /// Whether an opaque picture fills the view. Whatever was added before it has been dropped.
    bool CoversView() const { return coversView_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

    /// A part of the world that a picture, drawn by the vertices from `from` to `to`, fills with solid pixels: whatever
    /// was drawn there before it cannot be seen.
    struct Cover {
        Rect area;
        int from = 0;
        int to = 0;

        bool operator==(const Cover&) const = default;
    };
    const std::vector<Cover>& Covers() const { return covers_; }

    bool operator==(const DrawList&) const = default;

private:
    DrawState StateFor(const Texture* texture, const Material* material) const;
    /// Readies the state for a quad and gives its corners' tint; none when nothing of it would be seen.
    std::optional<Pixel> Prepare(DrawState& state, Rect texels, const Affine& toWorld, Rect area, Color tint);
    void AddCorners(const DrawState& state, Rect texels, const Affine& toWorld, Rect area, Pixel pixel);
    bool LiesOnPixels(Rect texels, Rect bounds) const;
    /// The pixels of the picture that `pixelsPerUnit_` tells of.
    PixelGrid OwnGrid() const;
    void Extend(const DrawState& state, int count);

    Rect view_;
    float pixelsPerUnit_;
    bool coversView_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Cover> covers_;
    std::vector<Rect> clips_;
    Masking masking_ = Masking::None;
    int maskSet_ = 0;
};

}  // namespace hall
