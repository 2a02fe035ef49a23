#pragma once

#include <functional>

#include "pack/cache.h"
#include "pack/fingerprint.h"

namespace hall::pack {

/// One step from content to packaged files. Jobs run in parallel, and only when their fingerprint has changed.
struct Job {
    std::vector<Path> outputs;
    Fingerprint fingerprint;
    /// Writes the outputs, whose folders exist. Throws `ContentError` when the content is broken.
    std::function<void()> make;
};

/// A job for a file whose bytes are already known.
Job WriteJob(const Path& output, std::string bytes);

/// Brings the outputs of all jobs up to date and removes those that no job makes any more. The file `ledger` remembers
/// what was made from what. Returns the complaints of the jobs that failed.
std::vector<std::string> RunJobs(const std::vector<Job>& jobs, const Path& ledger, const Cache& cache);

}  // namespace hall::pack
