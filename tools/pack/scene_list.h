#pragma once

#include "pack/files.h"

namespace hall::pack {

/// The atlas and the set of templates that are built-in resources and not archives.
constexpr std::string_view kBuiltIn = "builtin";

/// A logical scene, with the folders of art and of templates that it loads.
struct SceneEntry {
    std::string name;
    std::vector<std::string> atlases;
    std::vector<std::string> templateSets;
};

/// Reads scenes.json. Throws `ContentError`.
std::vector<SceneEntry> ReadSceneList(const Path& file);

/// Where the archives lie, from the folder of all archives.
std::string AtlasPath(const std::string& atlas);
std::string TemplateSetPath(const std::string& set);

/// The text of the scene index: a line for each scene, with its name and its enciphered archive paths.
std::string WriteSceneIndex(const std::vector<SceneEntry>& scenes, const std::string& key);

}  // namespace hall::pack
