/*
 * Plans the packaged files as jobs and then runs them together. Art is read first and sorted into
 * atlases; then the atlases, the template sets, the scene index and the resources add their jobs.
 * The plan must be complete before it runs, since `RunJobs` deletes outputs that no job claims.
 * Faults in single templates are collected with those of failed jobs, while one in the scene list
 * or the art ends the run before any job starts.
 */
#include "pack/packer.h"

#include "pack/art_library.h"
#include "pack/atlas.h"
#include "pack/contact_sheet.h"
#include "pack/content_error.h"
#include "pack/parallel.h"
#include "pack/resources.h"
#include "pack/scene_list.h"
#include "pack/template_expander.h"

namespace hall::pack {
namespace {

/// The folder, of art and of templates alike, whose files are only ever used by others.
constexpr std::string_view kParts = "parts";

class Packer {
public:
    Packer(const PackSettings& settings, const Cache& cache)
        : settings_(settings),
          cache_(cache),
          archives_(settings.output / "data/AssetBundle"),
          resources_(settings.output / "data/Resources"),
          scenes_(ReadSceneList(settings.content / "scenes.json")) {}

    std::vector<std::string> Run() {
        ReadArt();
        // The atlases are complete from here on: jobs read them from several threads without a
        // lock.
        for (const auto& atlas : atlases_) PlanAtlas(atlas.first);
        for (const std::string& set : TemplateSets()) PlanTemplateSet(set);
        jobs_.push_back(
            WriteJob(archives_ / "SceneInfor/SceneInfor.txt", WriteSceneIndex(scenes_, settings_.indexKey)));
        std::ranges::move(PlanResources(settings_.content, settings_.fonts, resources_), std::back_inserter(jobs_));

        std::ranges::move(RunJobs(jobs_, settings_.output / "packed.txt", cache_), std::back_inserter(complaints_));
        return complaints_;
    }

private:
    void ReadArt() {
        const Path art = settings_.content / "art";
        const ArtLibrary library(art);
        std::vector<std::string> folders = FoldersIn(art);
        std::erase(folders, kParts);
        std::vector<std::vector<Drawing>> drawings(folders.size());
        // Each call fills only its own slot, so no lock is needed.
        ParallelFor(folders.size(),
                    [&](size_t i) { drawings[i] = library.Read(FilesUnder(art / folders[i], ".svg")); });

        // Atlases that are asked for by name exist even without sprites, so that each still gets
        // its archive.
        atlases_.try_emplace(std::string(kBuiltIn));
        for (const SceneEntry& scene : scenes_) {
            for (const std::string& atlas : scene.atlases) atlases_.try_emplace(atlas);
        }
        // Done one folder after another, so the order of sprites does not hang on which thread
        // finished first.
        for (size_t i = 0; i < folders.size(); ++i) {
            for (Drawing& drawing : drawings[i]) {
                // A drawing in the folder "icons" that names the atlas "hud" goes into "hud".
                const std::string atlas = drawing.atlas.empty() ? folders[i] : drawing.atlas;
                if (HasSprite(atlas, drawing.name)) throw ContentError(drawing.place, "the name is taken in " + atlas);
                atlases_[atlas].push_back(std::move(drawing));
            }
        }
    }

    void PlanAtlas(const std::string& name) {
        // An atlas whose name is a path is the built-in resource at that path.
        const std::string resource = name == kBuiltIn ? "Atlas/" + name : name;
        // So "shop" becomes an archive, while "Effects/Smoke" becomes Effects/Smoke.zip among the
        // resources, without a prefix.
        const bool isBuiltIn = resource.find('/') != std::string::npos;
        const Path archive = isBuiltIn ? resources_ / (resource + ".zip") : archives_ / AtlasPath(name);
        const Path sheet = settings_.output / "sheets" / (name + ".png");
        const std::string prefix = isBuiltIn ? "" : ArchivePrefix(archive.filename(), settings_.indexKey);
        // Captures copies of the locals, because the job runs after this method has returned.
        // Using `at` keeps a worker from ever inserting into the shared map.
        const auto make = [=, this] {
            const std::vector<Drawing>& drawings = atlases_.at(name);
            const std::vector<Raster> rasters = Rasterise(drawings, cache_);
            WriteFile(archive, prefix + Zip(BuildAtlas(name, drawings, rasters)));
            WriteFile(sheet, DrawContactSheet(drawings, rasters).EncodePng());
        };
        // The prefix counts too, since it is part of the archive but not of the drawings.
        jobs_.push_back({{archive, sheet}, FingerprintOf(atlases_.at(name)).Add(prefix), make});
    }

    std::set<std::string> TemplateSets() const {
        std::set<std::string> sets{std::string(kBuiltIn)};
        for (const SceneEntry& scene : scenes_) sets.insert(scene.templateSets.begin(), scene.templateSets.end());
        return sets;
    }

    void PlanTemplateSet(const std::string& set) {
        const Path folder = settings_.content / "templates";
        std::vector<ArchiveEntry> entries;
        for (const Path& file : FilesUnder(folder / set, ".json")) {
            // Caught for each file, so that one run reports all broken templates and still plans
            // the others.
            try {
                // templates/shop/door.json gives the name shop/door.
                const Json tree = ExpandTemplate(folder, file.lexically_relative(folder).replace_extension());
                if (set == kBuiltIn) {
                    // Built-in templates become single files that keep their subfolders; those of
                    // other sets go into one archive under their bare file names.
                    jobs_.push_back(WriteJob(resources_ / file.lexically_relative(folder / set), tree.dump()));
                } else {
                    entries.push_back({file.filename(), tree.dump()});
                }
            } catch (const ContentError& error) {
                complaints_.emplace_back(error.what());
            }
        }
        if (set == kBuiltIn) return;
        const Path archive = archives_ / TemplateSetPath(set);
        jobs_.push_back(WriteJob(archive, ArchivePrefix(archive.filename(), settings_.indexKey) + Zip(entries)));
    }

    bool HasSprite(const std::string& atlas, const std::string& name) const {
        const auto found = atlases_.find(atlas);
        return found != atlases_.end() && std::ranges::count(found->second, name, &Drawing::name) > 0;
    }

    // Both belong to the caller of `Pack` and outlive this object.
    const PackSettings& settings_;
    const Cache& cache_;
    Path archives_;
    Path resources_;
    std::vector<SceneEntry> scenes_;
    std::map<std::string, std::vector<Drawing>> atlases_;
    std::vector<Job> jobs_;
    std::vector<std::string> complaints_;
};

}  // namespace

std::vector<std::string> Pack(const PackSettings& settings, const Cache& cache) {
    try {
        return Packer(settings, cache).Run();
    } catch (const ContentError& error) {
        // Other exceptions go on to the caller.
        return {error.what()};
    }
}

}  // namespace hall::pack
