#include "framework/resources/scene_index.h"

#include <span>

#include "engine/core/log.h"
#include "framework/resources/txt_encryption.h"

namespace hall {

SceneIndex SceneIndex::Parse(std::string_view text, const std::string& file) {
    SceneIndex index;
    for (const std::string& line : Split(text, '\n')) {
        const std::vector<std::string> tokens = Split(line, ' ');
        const std::string& name = tokens.front();
        if (name.empty()) continue;
        if (index.scenes.contains(name)) {
            LogError(file, " names the scene ", name, " twice; the lines from there on are not read");
            break;
        }

        const bool isCommon = name == CommonPath;
        SceneInfor& archives = isCommon ? index.common : index.scenes[name];
        bool isGarbled = false;
        for (const std::string& token : std::span(tokens).subspan(1)) {
            const std::string path = TxtEncryption::Instance().Decrypt(token);
            const bool saysAtlas = path.find(AtlasSuffix) != std::string::npos;
            const bool saysPrefabs = path.find(PrefabsSuffix) != std::string::npos;
            // A path with both words is an atlas of the common set, but a template archive of a scene.
            if (saysAtlas && (isCommon || !saysPrefabs)) {
                archives.resName.push_back(path);
            } else if (saysPrefabs) {
                archives.prefabsName.push_back(path);
            } else if (!path.empty()) {
                LogError(file, " is garbled, or was packed with another key: ", name, " lists ", path);
                isGarbled = true;
            }
        }
        // With all its art or all its templates lost, a screen would be blank and have no way out.
        if (isGarbled && (archives.resName.empty() || archives.prefabsName.empty())) {
            archives = {};
            index.scenes.erase(name);
        }
    }
    return index;
}

}  // namespace hall
