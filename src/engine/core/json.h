#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hall {

/// A read-only JSON value, cheap to copy. Members keep their written order.
/// A missing member or element is null; asking for the wrong type throws a `Fault`.
class Json {
public:
    Json() = default;

    /// Comments are allowed. Throws a `Fault` that says where the text is broken.
    static Json Parse(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& String() const;
    /// A string as it is, or a number in decimal.
    std::string AsText() const;

    bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
    Json operator[](std::string_view key) const;
    Json operator[](size_t index) const;
    /// How many elements or members there are; 0 for anything else.
    size_t Size() const;
    std::vector<Json> Elements() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    std::string Dump() const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}
    void Expect(bool found, std::string_view what) const;

    std::shared_ptr<const void> value_;
};

}  // namespace hall
