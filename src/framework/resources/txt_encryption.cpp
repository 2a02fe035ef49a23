/*
 * Applies the engine's cipher with one key, fixed at construction; `SceneIndex::Parse` decrypts
 * each archive path with it.
 */
#include "framework/resources/txt_encryption.h"

#include "engine/assets/cipher.h"

namespace hall {

TxtEncryption::TxtEncryption() : encryptKey(TASTEHALL_INDEX_KEY) {}

std::string TxtEncryption::Encrypt(const std::string& str) const { return Encipher(str, encryptKey).value_or(str); }

std::string TxtEncryption::Decrypt(const std::string& str) const { return Decipher(str, encryptKey).value_or(str); }

}  // namespace hall
