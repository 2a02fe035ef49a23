#pragma once

#include "engine/scene/routine.h"
#include "framework/loader/asset.h"

namespace hall {

/// Where the file-based sources look for an asset.
struct FileSource {
    /// An address that the asset's url is appended to.
    std::string root;
    /// A picture may be stored with its bytes reversed, under its name and ".txt". This tries that form first.
    bool reversedFirst = false;
};

// Both fill in the asset's results and then set `loaded`. What is there but damaged is logged with its address.

Routine ReadFromFiles(Asset& asset, FileSource source, bool& loaded);
Routine ReadFromResources(Asset& asset, std::string resourcePath, bool& loaded);

}  // namespace hall
