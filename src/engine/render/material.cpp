/*
 * Keeps a material's properties as lists of names and values, one list for each type of value,
 * searched from the front by exact name. Setting a name again replaces its value, so each name
 * stands once in its list, though a float and a colour may share it.
 */
#include "engine/render/material.h"

namespace hall {
namespace {

template <class T>
void Set(std::vector<std::pair<std::string, T>>& properties, std::string_view name, T value) {
    for (auto& [key, stored] : properties) {
        if (key == name) {
            stored = std::move(value);
            return;
        }
    }
    properties.emplace_back(name, std::move(value));
}

template <class T>
T Get(const std::vector<std::pair<std::string, T>>& properties, std::string_view name, T fallback) {
    for (const auto& [key, stored] : properties) {
        if (key == name) return stored;
    }
    return fallback;
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) { Set(floats_, name, value); }

float Material::GetFloat(std::string_view name, float fallback) const { return Get(floats_, name, fallback); }

void Material::SetColor(std::string_view name, Color value) { Set(colors_, name, value); }

Color Material::GetColor(std::string_view name) const { return Get(colors_, name, Color{1, 1, 1, 1}); }

void Material::SetTexture(std::string_view name, TexturePtr value) { Set(textures_, name, std::move(value)); }

// An empty pointer comes back both for a name never set and for one set to an empty pointer.
TexturePtr Material::GetTexture(std::string_view name) const { return Get(textures_, name, TexturePtr{}); }

// The factors become floats by their enum numbers: SourceAlpha reads back as 5.
void Material::SetBlend(BlendFactor source, BlendFactor destination) {
    SetFloat("_BlendSrc", static_cast<float>(source));
    SetFloat("_BlendDst", static_cast<float>(destination));
}

}  // namespace hall
