#pragma once

#include "pack/job.h"

namespace hall::pack {

/// The jobs for the built-in resources other than art and templates: texts, level tables, fonts and sound.
std::vector<Job> PlanResources(const Path& content, const Path& fonts, const Path& resources);

}  // namespace hall::pack
