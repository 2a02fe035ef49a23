#pragma once

#include <optional>
#include <string>
#include <string_view>

// The pack tool compiles this file too, so it uses nothing else of the engine.
namespace hall {

/// Base64 of the DES-CBC encryption of `text` as UTF-16 LE, with PKCS7 padding. The four characters of `key`, as UTF-16
/// LE, are both the key and the initialisation vector. None when the key has another length or `text` is not UTF-8.
///
/// This only keeps casual eyes off the packaged data. It is no protection for a secret.
std::optional<std::string> Encipher(std::string_view text, std::string_view key);

/// The reverse of `Encipher`; none for anything that it cannot have made with this key.
std::optional<std::string> Decipher(std::string_view cipherText, std::string_view key);

/// How many bytes precede the data in an archive file of this name: as many as the name and its enciphered form have.
size_t ArchivePrefixLength(std::string_view fileName);

}  // namespace hall
