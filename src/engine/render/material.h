#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hall {

/// The drawing programs, and the properties that each reads. A missing texture counts as plain white.
enum class Shader {
    Sprite,    ///< "Sprite": the picture times its tint.
    Gray,      ///< "Customer/Gray": the same, in full colour at "_Gray" 1 and grey at 0.
    Paint,     ///< "Paint/Pen": "_MainTex" times the hue of "_Color", "_Alpha" and the alpha of "_MaskTex";
               ///< whatever is fainter than "_Cutoff" is left out.
    Scribble,  ///< "Paint/Scribble": the same for "_SourceTex", shown as far as "_RenderTex" is opaque.
};
constexpr const char* EnumNames(Shader) { return "Sprite Customer/Gray Paint/Pen Paint/Scribble"; }

/// The values of the properties "_BlendSrc" and "_BlendDst". Colours are premultiplied before they are blended, so as
/// source factors One and SourceAlpha mean the same. "_FactorA" 0 keeps the source's alpha out of the result.
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// A shader with values for its named properties. It blends in the usual way until told otherwise.
class Material {
public:
    explicit Material(Shader shader = Shader::Sprite) : shader_(shader) {}

    Shader GetShader() const { return shader_; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color value);
    /// White when it was never set.
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr value);
    TexturePtr GetTexture(std::string_view name) const;

    /// Sets "_BlendSrc" and "_BlendDst".
    void SetBlend(BlendFactor source, BlendFactor destination);

private:
    template <class T>
    using Properties = std::vector<std::pair<std::string, T>>;

    Shader shader_;
    Properties<float> floats_;
    Properties<Color> colors_;
    Properties<TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace hall
