/*
 * Checks TxtEncryption against a result made by another tool, against itself in a round trip, and
 * on input that is not cipher text.
 */
#include "framework/resources/txt_encryption.h"

#include <gtest/gtest.h>

#include "engine/assets/cipher.h"

namespace hall {
namespace {

TEST(TxtEncryption, MatchesAnIndependentDes) {
    // From: iconv -t UTF-16LE | openssl enc -des-cbc -a -K 590075006d002100 -iv 590075006d002100
    TxtEncryption cipher;
    // Four characters make eight bytes in UTF-16LE, the size of a DES key; the command above
    // passes the same bytes as the initial vector.
    cipher.encryptKey = "Yum!";
    EXPECT_EQ(cipher.Encrypt("Atlas/cakeatlas.ab"), "UUU+zDow8flPDZITXs/nNds6xCOZ3NDbkgzVk59fWIGGgOdYT0scBA==");
}

TEST(TxtEncryption, RoundTripsAndGivesThePrefixLength) {
    const TxtEncryption cipher;
    // Lengths follow from UTF-16, padding to whole eight-byte blocks, then Base64. For
    // "cakeatlas.ab", 12 letters are 24 bytes, padded to 32, which become 44 characters. The emoji
    // takes two UTF-16 units.
    for (const auto& [text, length] : {std::pair{"", 12U}, {"cake", 24U}, {"cakeatlas.ab", 44U}, {"蛋糕 🍰", 24U}}) {
        EXPECT_EQ(cipher.Encrypt(text).size(), length) << text;
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
    }
    // Each prefix equals the letters plus the length of their encrypted text: 12 + 44 = 56, and 20
    // + 64 = 84.
    for (const auto& [letters, prefix] : {std::pair{8, 40U}, {12, 56U}, {16, 72U}, {20, 84U}}) {
        EXPECT_EQ(ArchivePrefixLength(std::string(letters, 'a')), prefix);
    }
}

TEST(TxtEncryption, LeavesWhatItCannotDecipherAsItIs) {
    TxtEncryption cipher;
    cipher.encryptKey = "Yum!";
    // Several ways to fail: characters outside Base64, three decoded bytes that fill no block, and
    // eight bytes that do fill one. All come back unchanged.
    for (const char* text : {"", "Atlas/cakeatlas.ab", "two words", "AAAA", "AAAAAAAAAAA="}) {
        EXPECT_EQ(cipher.Decrypt(text), text);
    }
}

}  // namespace
}  // namespace hall
