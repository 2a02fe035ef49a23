/*
 * Parses JSON while a callback keeps one set of keys for each object still open, so that a
 * repeated key is an error instead of silently replacing the first value.
 */
#include "pack/json_file.h"

#include <set>

#include "pack/content_error.h"

namespace hall::pack {

Json ReadJsonFile(const Path& file) {
    std::vector<std::set<std::string>> openObjects;
    const auto checkKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        // {"a": {"a": 1}} passes, as the inner key goes into a set of its own.
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed).second) {
            throw ContentError(file, "one object has the key " + parsed.dump() + " twice");
        }
        return true;
    };
    try {
        return Json::parse(ReadFile(file), checkKeys, true, true);
    } catch (const Json::exception& error) {
        throw ContentError(file, error.what());
    }
}

}  // namespace hall::pack
