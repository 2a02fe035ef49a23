/*
 * Decides which jobs must run by comparing their fingerprints with the ledger of the last run,
 * then takes their outputs from the cache or makes them. `RunJobs` first removes outputs that no
 * job claims, writes a cautious ledger, runs the outdated jobs in parallel and writes the ledger
 * again with the results. A missing ledger reads as empty, so every job then counts as outdated.
 */
#include "pack/job.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "pack/parallel.h"

namespace hall::pack {
namespace {

namespace fs = std::filesystem;

/// The fingerprint of each output, by its path from the ledger's folder.
using Ledger = std::map<std::string, std::string>;

Ledger ReadLedger(const Path& file) {
    Ledger ledger;
    std::ifstream in(file);
    // The path is the rest of the line and may contain spaces.
    for (std::string fingerprint, output; in >> fingerprint && std::getline(in >> std::ws, output);) {
        ledger[output] = fingerprint;
    }
    return ledger;
}

// Outputs of one job share its fingerprint, so the file name tells them apart. The folder stays
// out, so the keys are the same for another build folder.
std::string CacheKey(const Job& job, const Path& output) {
    return Fingerprint(job.fingerprint).Add(output.filename().string()).Text();
}

// Stops at the first output missing from the cache; any written before it are made again by
// `Make`.
bool RestoreFromCache(const Job& job, const Cache& cache) {
    return std::ranges::all_of(job.outputs, [&](const Path& output) {
        const auto bytes = cache.Find(CacheKey(job, output));
        if (bytes) WriteFile(output, *bytes);
        return bytes.has_value();
    });
}

void Make(const Job& job, const Cache& cache) {
    if (RestoreFromCache(job, cache)) return;
    for (const Path& output : job.outputs) fs::create_directories(output.parent_path());
    job.make();
    for (const Path& output : job.outputs) cache.Store(CacheKey(job, output), ReadFile(output));
}

}  // namespace

Job WriteJob(const Path& output, std::string bytes) {
    const Fingerprint fingerprint = Fingerprint("file").Add(bytes);
    return {{output}, fingerprint, [output, bytes = std::move(bytes)] { WriteFile(output, bytes); }};
}

std::vector<std::string> RunJobs(const std::vector<Job>& jobs, const Path& ledger, const Cache& cache) {
    const Ledger before = ReadLedger(ledger);
    const auto entryOf = [&](const Path& output) { return output.lexically_relative(ledger.parent_path()).string(); };
    // Judges by the ledger as read at the start, so a job made in this run still counts as
    // outdated.
    const auto isCurrent = [&](const Job& job) {
        return std::ranges::all_of(job.outputs, [&](const Path& output) {
            const auto entry = before.find(entryOf(output));
            return entry != before.end() && entry->second == job.fingerprint.Text() && fs::exists(output);
        });
    };

    // A run that is cut short must not leave a ledger that vouches for files it has since replaced.
    const auto writeLedger = [&](const std::function<bool(size_t)>& isGood) {
        std::string text;
        for (size_t i = 0; i < jobs.size(); ++i) {
            // "unfinished" never equals forty hexadecimal digits, so the job runs again next time.
            const std::string fingerprint = isGood(i) ? jobs[i].fingerprint.Text() : "unfinished";
            for (const Path& output : jobs[i].outputs) text += fingerprint + " " + entryOf(output) + "\n";
        }
        WriteFile(ledger, text);
    };

    Ledger leftOver = before;
    for (const Job& job : jobs) {
        for (const Path& output : job.outputs) leftOver.erase(entryOf(output));
    }
    for (const auto& [output, fingerprint] : leftOver) fs::remove(ledger.parent_path() / output);
    // A removal alone must still rewrite the ledger.
    if (leftOver.empty() && std::ranges::all_of(jobs, isCurrent)) return {};
    writeLedger([&](size_t i) { return isCurrent(jobs[i]); });

    std::vector<std::string> complaints(jobs.size());
    ParallelFor(jobs.size(), [&](size_t i) {
        try {
            if (!isCurrent(jobs[i])) Make(jobs[i], cache);
        } catch (const std::exception& error) {
            complaints[i] = error.what();
        }
    });
    writeLedger([&](size_t i) { return complaints[i].empty(); });
    cache.Prune();

    // Only now, since the ledger needs complaints and jobs under the same index.
    std::erase(complaints, "");
    return complaints;
}

}  // namespace hall::pack
