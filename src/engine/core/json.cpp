/*
 * Wraps nlohmann's ordered JSON behind a shared pointer to const void, which keeps that library
 * out of the header. `Parse` makes the root, and each child points into the same tree while
 * sharing its ownership, so a single member keeps the whole document alive. Lookups answer a miss
 * with null, while the typed getters check through `Expect` and throw.
 */
#include "engine/core/json.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"

namespace hall {
namespace {

using Value = nlohmann::ordered_json;

// Copying and printing recurse, so text from outside must not nest without end.
constexpr int kDeepestNesting = 200;

// A default-made `Json` holds no pointer and reads as JSON null, so the callers need no check of
// their own.
const Value& Of(const std::shared_ptr<const void>& value) {
    static const Value kNull;
    return value ? *static_cast<const Value*>(value.get()) : kNull;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    const auto watchDepth = [](int depth, Value::parse_event_t, Value&) {
        if (depth > kDeepestNesting) throw Fault("the JSON is nested too deeply");
        return true;
    };
    try {
        // The `Fault` from `watchDepth` is not a `Value::exception`, so it passes the catch below
        // unchanged.
        return Json(std::make_shared<const Value>(Value::parse(text, watchDepth, true, /*ignore_comments=*/true)));
    } catch (const Value::exception& error) {
        throw Fault(error.what());
    }
}

bool Json::IsNull() const { return Of(value_).is_null(); }
bool Json::IsBool() const { return Of(value_).is_boolean(); }
bool Json::IsNumber() const { return Of(value_).is_number(); }
bool Json::IsString() const { return Of(value_).is_string(); }
bool Json::IsArray() const { return Of(value_).is_array(); }
bool Json::IsObject() const { return Of(value_).is_object(); }

bool Json::Bool() const {
    Expect(IsBool(), "true or false");
    return Of(value_).get<bool>();
}

int Json::Int() const {
    Expect(IsNumber(), "a whole number");
    // Going through double accepts 3.0 as 3 and refuses 2.5. It holds every int exactly, and
    // 3000000000 is refused before the cast could overflow.
    const auto number = Of(value_).get<double>();
    Expect(number == std::floor(number) && std::abs(number) <= INT_MAX, "a whole number");
    return static_cast<int>(number);
}

float Json::Float() const {
    Expect(IsNumber(), "a number");
    return Of(value_).get<float>();
}

const std::string& Json::String() const {
    Expect(IsString(), "a string");
    return Of(value_).get_ref<const std::string&>();
}

std::string Json::AsText() const { return IsNumber() ? Dump() : String(); }

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    for (const auto& [name, member] : Of(value_).get_ref<const Value::object_t&>()) {
        // The new pointer aims at the member but shares ownership of the whole tree, so nothing is
        // copied.
        if (name == key) return Json({value_, &member});
    }
    return {};
}

Json Json::operator[](size_t index) const {
    return IsArray() && index < Size() ? Json({value_, &Of(value_)[index]}) : Json();
}

// The library counts a string or a number as size 1, hence the check for an array or object.
size_t Json::Size() const { return Of(value_).is_structured() ? Of(value_).size() : 0; }

std::vector<Json> Json::Elements() const {
    Expect(IsArray(), "an array");
    std::vector<Json> elements;
    for (const Value& element : Of(value_)) elements.push_back(Json({value_, &element}));
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [name, member] : Of(value_).get_ref<const Value::object_t&>()) {
        members.emplace_back(name, Json({value_, &member}));
    }
    return members;
}

// Invalid UTF-8 is replaced, since by default the library would throw on it, even while `Expect`
// is putting together its message.
std::string Json::Dump() const { return Of(value_).dump(-1, ' ', false, Value::error_handler_t::replace); }

void Json::Expect(bool found, std::string_view what) const {
    constexpr size_t kLongestQuote = 60;
    if (!found) throw Fault("expected ", what, " but found ", Dump().substr(0, kLongestQuote));
}

}  // namespace hall
