/*
 * Enciphers text by recoding it to UTF-16, padding it, running DES-CBC over it and writing the
 * result as Base64. Decipher takes the same steps backwards and gives none as soon as one of them
 * doesn't fit. ArchivePrefixLength works out the length of such a result from the name alone,
 * without a key.
 */
#include "engine/assets/cipher.h"

#include <iconv.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstdint>

namespace hall {
namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

uint8_t* BytesOf(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

std::optional<std::string> Recode(std::string text, const char* from, const char* to) {
    // Twice the input is enough both ways: one byte of UTF-8 becomes at most two of UTF-16, and
    // two bytes of UTF-16 at most three of UTF-8.
    std::string recoded(text.size() * 2, '\0');
    char* in = text.data();
    char* out = recoded.data();
    size_t inLeft = text.size();
    size_t outLeft = recoded.size();
    iconv_t converter = iconv_open(to, from);
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // iconv stops at the first invalid or incomplete character, so input left over means the text
    // was not in the `from` encoding.
    if (inLeft != 0) return std::nullopt;
    recoded.resize(recoded.size() - outLeft);
    return recoded;
}

std::optional<std::string> ToUtf16(std::string_view text) { return Recode(std::string(text), "UTF-8", "UTF-16LE"); }

enum class Way { Encrypt, Decrypt };

/// Works on `blocks` in place. False for a key of the wrong length.
bool RunDes(Way way, std::string& blocks, std::string_view key) {
    std::string chain = ToUtf16(key).value_or("");
    if (chain.size() != DES_KEY_SIZE) return false;
    des_ctx des{};
    // The key has to be set first: the CBC call uses the same bytes as its initialisation vector
    // and overwrites them as it goes.
    des_set_key(&des, BytesOf(chain));  // its result only tells whether the key is a weak one
    const bool forwards = way == Way::Encrypt;
    auto* cipher = reinterpret_cast<nettle_cipher_func*>(forwards ? des_encrypt : des_decrypt);
    (forwards ? cbc_encrypt : cbc_decrypt)(&des, cipher, kBlock, BytesOf(chain), blocks.size(), BytesOf(blocks),
                                           BytesOf(blocks));
    return true;
}

std::optional<std::string> FromBase64(std::string_view text) {
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    // The macro gives an upper bound; the string is cut to the decoded size at the end.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t size = 0;
    if (!base64_decode_update(&decoder, &size, BytesOf(bytes), text.size(), text.data())) return std::nullopt;
    if (!base64_decode_final(&decoder)) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::optional<std::string> Encipher(std::string_view text, std::string_view key) {
    std::optional<std::string> blocks = ToUtf16(text);
    if (!blocks) return std::nullopt;
    // Between 1 and 8 bytes are added, even to whole blocks, so the last byte always tells how
    // many to remove. "abc" is 6 bytes and gets 2 more; "abcd" is 8 and gets another 8.
    const size_t padding = kBlock - blocks->size() % kBlock;
    blocks->append(padding, static_cast<char>(padding));
    if (!RunDes(Way::Encrypt, *blocks, key)) return std::nullopt;

    std::string cipherText(BASE64_ENCODE_RAW_LENGTH(blocks->size()), '\0');
    base64_encode_raw(cipherText.data(), blocks->size(), BytesOf(*blocks));
    return cipherText;
}

std::optional<std::string> Decipher(std::string_view cipherText, std::string_view key) {
    std::string blocks = FromBase64(cipherText).value_or("");
    // Bad Base64 and empty text both end up as empty blocks and are refused. The length is tested
    // before deciphering because CBC works on whole blocks only.
    if (blocks.empty() || blocks.size() % kBlock != 0 || !RunDes(Way::Decrypt, blocks, key)) return std::nullopt;

    const size_t padding = static_cast<unsigned char>(blocks.back());
    if (padding == 0 || padding > kBlock || !blocks.ends_with(std::string(padding, blocks.back()))) return std::nullopt;
    blocks.resize(blocks.size() - padding);
    return Recode(blocks, "UTF-16LE", "UTF-8");
}

size_t ArchivePrefixLength(std::string_view fileName) {
    // For "cakes.zip", 9 characters make 18 bytes, padded to 24, which is 32 in Base64, so the
    // prefix is 9 + 32 = 41 bytes.
    const size_t characters = ToUtf16(fileName).value_or("").size() / 2;
    const size_t cipherBytes = kBlock * (2 * characters / kBlock + 1);
    return characters + BASE64_ENCODE_RAW_LENGTH(cipherBytes);
}

}  // namespace hall
