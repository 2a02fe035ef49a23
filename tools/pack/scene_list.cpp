/*
 * Reads which atlases and template sets each scene loads, and writes them out as an index of
 * enciphered archive paths. The path functions fix how an archive is named, so the index follows
 * any change made to them.
 */
#include "pack/scene_list.h"

#include "engine/assets/cipher.h"
#include "pack/content_error.h"
#include "pack/json_file.h"

namespace hall::pack {

std::vector<SceneEntry> ReadSceneList(const Path& file) {
    const Json list = ReadJsonFile(file);
    std::vector<SceneEntry> scenes;
    for (const auto& [name, entry] : list.items()) {
        try {
            // A missing field and one of the wrong type both throw a Json exception, which is
            // rethrown with the scene's name.
            scenes.push_back({name, entry.at("atlases"), entry.at("templates")});
        } catch (const Json::exception& error) {
            throw ContentError(file.string() + ": " + name, error.what());
        }
    }
    return scenes;
}

std::string AtlasPath(const std::string& atlas) {
    std::string lowered = atlas;
    // tolower is undefined for negative values, hence the unsigned char. "Kitchen" gives
    // Atlas/kitchenatlas.ab; template sets, by contrast, keep their case.
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return "Atlas/" + lowered + "atlas.ab";
}

std::string TemplateSetPath(const std::string& set) { return "Prefabs/" + set + "prefabs.ab"; }

std::string WriteSceneIndex(const std::vector<SceneEntry>& scenes, const std::string& key) {
    std::string index;
    const auto addPath = [&](const std::string& path) {
        const auto token = Encipher(path, key);
        if (!token) throw ContentError("the index key", "it must have four characters");
        // The space goes before each token, so a line never ends in one.
        index += " " + *token;
    };
    for (const SceneEntry& scene : scenes) {
        index += scene.name;
        for (const std::string& atlas : scene.atlases) addPath(AtlasPath(atlas));
        for (const std::string& set : scene.templateSets) addPath(TemplateSetPath(set));
        index += "\n";
    }
    return index;
}

}  // namespace hall::pack
