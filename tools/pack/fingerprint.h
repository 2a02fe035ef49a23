#pragma once

#include <nettle/base16.h>
#include <nettle/sha1.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hall::pack {

/// Sums up everything that a result depends on, so that an unchanged result need not be made again.
///
/// Start it with the name and version of the recipe ("atlas 3"), and raise the version when the recipe changes.
class Fingerprint {
public:
    explicit Fingerprint(std::string_view recipe) {
        sha1_init(&state_);
        Add(recipe);
    }

    Fingerprint& Add(std::string_view bytes) {
        const uint64_t size = bytes.size();
        sha1_update(&state_, sizeof size, reinterpret_cast<const uint8_t*>(&size));
        sha1_update(&state_, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
        return *this;
    }

    /// Forty hexadecimal digits.
    std::string Text() const {
        sha1_ctx state = state_;
        std::array<uint8_t, SHA1_DIGEST_SIZE> digest{};
        sha1_digest(&state, digest.size(), digest.data());
        std::string text(BASE16_ENCODE_LENGTH(digest.size()), '\0');
        base16_encode_update(text.data(), digest.size(), digest.data());
        return text;
    }

private:
    sha1_ctx state_{};
};

}  // namespace hall::pack
