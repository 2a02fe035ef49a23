#pragma once

#include <map>
#include <string>
#include <vector>

namespace hall {

/// The archives of one logical scene, in the order of the index.
struct SceneInfor {
    std::vector<std::string> prefabsName;
    std::vector<std::string> resName;
};

/// Which archives belong to which logical scene. In the file, each line is a name and its enciphered archive paths,
/// with single spaces between.
struct SceneIndex {
    /// The words by which a path tells its kind, and the name of the line that is always loaded.
    static constexpr std::string_view PrefabsSuffix = "prefabs";
    static constexpr std::string_view AtlasSuffix = "atlas";
    static constexpr std::string_view CommonPath = "Common";

    /// What is wrong with the text is logged under the name `file`. A line too garbled to be of use is left out.
    static SceneIndex Parse(std::string_view text, const std::string& file);

    SceneInfor common;
    std::map<std::string, SceneInfor> scenes;
};

}  // namespace hall
