#pragma once

#include <optional>

#include "pack/files.h"

namespace hall::pack {

/// Results of earlier runs, by fingerprint. Several runs may share one folder at the same time.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Find(const std::string& key) const;
    void Store(const std::string& key, std::string_view bytes) const;

    /// Forgets what was used longest ago, until the folder is of a modest size again.
    void Prune() const;

private:
    Path folder_;
};

}  // namespace hall::pack
