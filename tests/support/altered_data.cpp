#include "support/altered_data.h"

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/core/fault.h"
#include "engine/core/services.h"
#include "engine/system/files.h"

namespace hall {

AlteredData::AlteredData() {
    const std::filesystem::path real = RealPath("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(real)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path link = folder_ / entry.path().lexically_relative(real).string();
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(entry.path(), link);
    }
}

std::string AlteredData::RealPath(const std::string& path) { return Resources().PackagedFolder() + "/" + path; }

std::string AlteredData::Real(const std::string& path) {
    std::optional<std::string> bytes = ReadFile(RealPath(path));
    if (!bytes) throw Fault("The content has not been packed: ", path, " is missing");
    return *std::move(bytes);
}

void AlteredData::Write(const std::string& path, std::string_view bytes) const {
    std::filesystem::remove(folder_ / path);
    folder_.Write(path, bytes);
}

void AlteredData::Install() const {
    Services::Current().Provide<Resources>(std::make_unique<Resources>(folder_.Path()));
}

}  // namespace hall
