#pragma once

#include <cstddef>
#include <functional>

namespace hall::pack {

/// Calls `work(0)` to `work(count - 1)` on as many cores as are free, and returns when all are done. Calls may nest.
/// The first exception thrown is thrown again here.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace hall::pack
