#pragma once

#include <string>

#include "framework/singleton.h"

namespace hall {

/// The cipher of the archive paths in the scene index. Both ways, a text that can't be converted comes back unchanged.
class TxtEncryption : public Singleton<TxtEncryption> {
public:
    TxtEncryption();

    std::string Encrypt(const std::string& str) const;
    std::string Decrypt(const std::string& str) const;

    /// Four characters: the build's TASTEHALL_INDEX_KEY, with which the index was packed.
    std::string encryptKey;
};

}  // namespace hall
