#pragma once

#include <nlohmann/json.hpp>

#include "pack/files.h"

namespace hall::pack {

/// Members keep their order, which is the order in which an object's components wake.
using Json = nlohmann::ordered_json;

/// Reads a JSON file that may have comments. Throws `ContentError`, also for a key given twice in one object.
Json ReadJsonFile(const Path& file);

}  // namespace hall::pack
