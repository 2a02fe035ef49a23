#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hall {

/// One of the maker's other games.
struct ListedGame {
    /// Names its pictures. It is a plain file name, safe in a path and in an address.
    std::string id;
    std::string chineseInfo;
    std::string englishInfo;
    std::string applicationId;

    /// Its page in the app store, whose details link ends in the query key.
    std::string StorePage(std::string_view detailsLink) const;
};

/// The more-games list, as the server sends it, as it is cached and as it is built in.
struct GameList {
    /// The text is from outside. Unless all of it is sound, this throws a `Fault` that says what is wrong.
    static GameList Parse(std::string_view text);

    std::string version;
    std::vector<ListedGame> games;
};

}  // namespace hall
