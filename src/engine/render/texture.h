#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace hall {

/// How a texture goes on beyond its edges.
enum class TextureWrap { Clamp, Repeat, Mirror };

/// The order in which the graphics card keeps a texture's colours. It changes no pixel, but a texture that is kept as
/// the window's are can be shown there by a plain copy.
enum class ChannelOrder { Plain, LikeWindow };

/// A picture that can be drawn. Its pixels move to the graphics card when it is first drawn and are kept only there,
/// so a run that draws nothing never touches OpenGL.
class Texture {
public:
    explicit Texture(Image image, std::string name = {});
    /// A texture whose pixels come from `load` when they are first needed. Should that give a picture of another size,
    /// the error is logged under `name` and the texture is transparent.
    Texture(std::string name, int width, int height, std::function<Image()> load);
    /// An atlas page, whose pixels are unpacked from `packed` (see `Image::Decompress`) when they are first needed.
    /// Damaged bytes are logged, and leave it transparent.
    static std::shared_ptr<Texture> Packed(std::string name, int width, int height, std::string packed);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Frees the pixels of a texture that can load them again, until they are next needed.
    void Unload() const;

    /// A copy of the pixels, wherever they are kept; what lies outside the texture is transparent.
    Image Read(PixelRect area) const;
    Image Read() const { return Read({0, 0, width_, height_}); }

    /// Differs between any two textures, and changes whenever the pixels do.
    uint64_t Revision() const { return revision_; }
    /// Whether `ChangedSince` can tell less than the whole texture.
    virtual bool TellsChanges() const { return false; }
    /// The texels, from the top left, that may differ from when the texture had `revision`: none when it has it now,
    /// and all when it can't tell.
    virtual PixelRect ChangedSince(uint64_t revision) const;
    /// The OpenGL name, uploading first if need be. For the renderer.
    unsigned Handle() const;
    /// Unpacks the packed ones of these that are needed side by side, on threads of their own, so that a new screen
    /// waits for its largest page and not for the sum of them. For the renderer, before it asks for their handles.
    static void UnpackTogether(std::span<const Texture* const> textures);

    TextureWrap wrap = TextureWrap::Clamp;

protected:
    /// A transparent texture.
    Texture(int width, int height, ChannelOrder order);
    /// Says that the pixels have been drawn on.
    void Touch();
    /// Drops the pixels and becomes a transparent texture of the new size.
    void Reset(int width, int height);

private:
    static uint64_t NextRevision();
    bool CanLoadAgain() const { return load_ || !packed_.empty(); }
    /// Whether the pixels are needed and must be made first.
    bool NeedsLoading() const { return CanLoadAgain() && handle_ == 0 && pixels_.Empty(); }
    void Load() const;
    /// Logs that the pixels could not be made, and gives up making them.
    void Damaged() const;

    std::string name_;
    int width_;
    int height_;
    ChannelOrder order_ = ChannelOrder::Plain;
    uint64_t revision_ = NextRevision();
    mutable std::function<Image()> load_;
    mutable std::string packed_;
    mutable Image pixels_;
    mutable unsigned handle_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace hall
