#pragma once

#include "pack/job.h"

namespace hall::pack {

/// A job for each score in `content`/music and each recipe file in `content`/sound, which make the clips under
/// `resources`/Sound. Throws `ContentError` when a recipe is broken.
std::vector<Job> SoundJobs(const Path& content, const Path& resources);

}  // namespace hall::pack
