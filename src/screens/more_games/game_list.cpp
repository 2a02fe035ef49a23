/*
 * Turns the JSON text of the list into a GameList, or throws for the list as a whole; no entry is
 * skipped. Parse checks the number of entries and then each id, which becomes part of paths and
 * addresses. The application id is instead percent-encoded when StorePage puts it in a link.
 */
#include "screens/more_games/game_list.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/json.h"

namespace hall {
namespace {

/// All pictures are fetched side by side and shown at once, so a list can't be of any length.
constexpr size_t kMostGames = 100;
constexpr size_t kLongestId = 128;

bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// A slash isn't a plain character and a dot may not stand at either end, so "a/b" and ".." fail
// while "fruit-2.1" passes.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestId && std::ranges::all_of(name, IsPlain) && name.front() != '.' &&
           name.back() != '.';
}

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A char can be signed, and a negative one would give a wrong index. As a byte, 0xE4 is
        // 228: 228 / 16 is 14 and the remainder 4, hence "%E4".
        const auto byte = static_cast<unsigned char>(c);
        encoded += IsPlain(c) ? std::string{c} : std::string{'%', kHex[byte / 16], kHex[byte % 16]};
    }
    return encoded;
}

/// The elements of an array, or the values of an object.
std::vector<Json> EntriesOf(const Json& list) {
    if (!list.IsObject()) return list.Elements();
    std::vector<Json> entries;
    for (const auto& member : list.Members()) entries.push_back(member.second);
    return entries;
}

}  // namespace

std::string ListedGame::StorePage(std::string_view detailsLink) const {
    return Text(detailsLink, PercentEncoded(applicationId));
}

GameList GameList::Parse(std::string_view text) {
    const std::vector<Json> entries = EntriesOf(Json::Parse(text));
    if (entries.size() > kMostGames) throw Fault("it has more than ", kMostGames, " games");

    GameList list;
    // The first entry speaks for the whole list. An empty list is no fault here and leaves the
    // version empty.
    if (!entries.empty()) list.version = entries.front()["Version"].AsText();
    for (const Json& entry : entries) {
        ListedGame& game = list.games.emplace_back();
        game.id = entry["mainID"].AsText();
        // The game has been added already, so the number in the message counts from 1.
        if (!IsPlainFileName(game.id)) throw Fault("the id of game ", list.games.size(), " is not a plain file name");
        game.chineseInfo = entry["ChineseInfo"].AsText();
        game.englishInfo = entry["EnglishInfo"].AsText();
        game.applicationId = entry["DownLoadPath"].AsText();
    }
    return list;
}

}  // namespace hall
