#pragma once

#include "pack/cache.h"

namespace hall::pack {

/// Draws a contact sheet of one drawing file or one atlas folder, for an artist who wants to see a change at once.
/// With `filters`, only the sprites whose names contain one of them are shown. Throws `ContentError`.
void Preview(const Path& source, const Path& sheet, const std::vector<std::string>& filters, const Cache& cache);

}  // namespace hall::pack
