#include "engine/assets/resources.h"

#include <SDL_filesystem.h>

#include <filesystem>
#include <fstream>

#include "engine/core/fault.h"

namespace hall {
namespace {

std::string FolderOfProgram() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "";
}

}  // namespace

Resources::Resources() : Resources(FolderOfProgram() + "data") {}

Resources::Resources(std::string packagedFolder) : packagedFolder_(std::move(packagedFolder)) {
    const std::filesystem::path root = packagedFolder_ + "/Resources";
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
        if (entry.is_regular_file()) files_[entry.path().lexically_relative(root).replace_extension()] = entry.path();
    }
}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const auto file = files_.find(path);
    if (file == files_.end()) return std::nullopt;
    std::ifstream in(file->second, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TemplatePtr Resources::LoadTemplate(std::string_view path) {
    if (const auto known = templates_.find(path); known != templates_.end()) return known->second;
    const std::optional<std::string> text = Read(path);
    if (!text) return nullptr;
    try {
        return templates_[std::string(path)] = std::make_shared<Template>(std::string(path), Json::Parse(*text));
    } catch (const Fault& fault) {
        LogError("The resource ", path, " is damaged: ", fault.what());
        return nullptr;
    }
}

}  // namespace hall
