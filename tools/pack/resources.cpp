#include "pack/resources.h"

#include "pack/json_file.h"
#include "pack/sound_jobs.h"

namespace hall::pack {
namespace {

/// Each font resource, and the installed font that it is a copy of.
constexpr std::pair<const char*, const char*> kFonts[] = {
    {"English", "comfortaa/Comfortaa-Bold.ttf"},   {"Russian", "comfortaa/Comfortaa-Bold.ttf"},
    {"ChineseSimplified", "wqy/wqy-microhei.ttc"}, {"ChineseTraditional", "wqy/wqy-microhei.ttc"},
    {"Korean", "nanum/NanumSquareRoundB.ttf"},
};

Job CopyJob(const Path& source, const Path& output) {
    // Fonts are big and never edited, so their size tells them apart well enough.
    std::error_code missing;
    const auto size = std::to_string(file_size(source, missing));
    return {{output}, Fingerprint("copy").Add(source.string()).Add(size), [=] { WriteFile(output, ReadFile(source)); }};
}

}  // namespace

std::vector<Job> PlanResources(const Path& content, const Path& fonts, const Path& resources) {
    std::vector<Job> jobs = SoundJobs(content, resources);
    for (const auto& [folder, ending] : {std::pair{"text", ".json"}, {"levels", "info.json"}}) {
        for (const Path& file : FilesUnder(content / folder, ".json")) {
            jobs.push_back(WriteJob(resources / "Language" / (file.stem() += ending), ReadJsonFile(file).dump()));
        }
    }
    for (const Path& file : FilesUnder(content / "more_games", ".json")) {
        jobs.push_back(WriteJob(resources / "MoreImage" / file.filename(), ReadJsonFile(file).dump()));
    }
    for (const auto& [name, font] : kFonts) {
        jobs.push_back(CopyJob(fonts / font, (resources / "Font" / name) += ".ttf"));
    }
    return jobs;
}

}  // namespace hall::pack
