/*
 * Turns JSON values into the fields of components, with a ReadField overload for each kind of
 * value. A FieldSource carries the value together with the two objects that paths can start from,
 * and ReadComponent finds its object through the same path lookup. Values that fail the checks
 * here end in a Fault.
 */
#include "engine/scene/field.h"

#include <charconv>

#include "engine/core/fault.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

void ExpectNumbers(const Json& json, size_t count) {
    if (!json.IsArray() || json.Size() != count) throw Fault("expected ", count, " numbers but found ", json.Dump());
}

}  // namespace

// "/a/b" is looked up from the root and "a/b" from the object; the leading slash is still on the
// path that Child gets.
Object& FieldSource::At(std::string_view path) const { return (path.starts_with('/') ? root : object).Child(path); }

void ReadField(const FieldSource& source, bool& value) { value = source.json.Bool(); }
void ReadField(const FieldSource& source, int& value) { value = source.json.Int(); }
void ReadField(const FieldSource& source, float& value) { value = source.json.Float(); }
void ReadField(const FieldSource& source, std::string& value) { value = source.json.AsText(); }

void ReadField(const FieldSource& source, Vec2& value) {
    const Json& json = source.json;
    // A lone number fills both parts: 2 gives (2, 2).
    if (json.IsNumber()) {
        value = {json.Float(), json.Float()};
        return;
    }
    ExpectNumbers(json, 2);
    value = {json[0].Float(), json[1].Float()};
}

void ReadField(const FieldSource& source, Rect& value) {
    const Json& json = source.json;
    ExpectNumbers(json, 4);
    value = {json[0].Float(), json[1].Float(), json[2].Float(), json[3].Float()};
}

void ReadField(const FieldSource& source, Color& value) {
    const std::string& written = source.json.String();
    // Six digits mean an opaque colour: "#ff7f96" becomes "#ff7f96ff", which reads as red 255,
    // green 127, blue 150 and alpha 255.
    const std::string text = written.size() == 7 ? written + "ff" : written;
    const char* end = text.data() + text.size();
    uint32_t rgba = 0;
    // The length is tested first, so text[1] exists. Parsing stops at the first character that is
    // no hex digit, which leaves its pointer short of the end.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        throw Fault("expected a colour like #ff7f96 but found ", written);
    }
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
    value = Color::Bytes(byte(24), byte(16), byte(8), byte(0));
}

void ReadField(const FieldSource& source, LayerMask& value) {
    // Emptied first, so the list replaces the field's earlier layers.
    value = {};
    if (source.json.IsString() && source.json.String() == "all") {
        value = LayerMask::All();
        return;
    }
    for (const Json& name : source.json.Elements()) value.Add(Layer(name.String()));
}

void ReadField(const FieldSource& source, Ref<Object>& value) { value = source.At(source.json.AsText()); }

Component& ReadComponent(const FieldSource& source, bool (*matches)(Component&), const std::type_info& type) {
    Ref<Object> object;
    ReadField(source, object);
    // With several matches, the first in the object's order is taken.
    for (Component* component : object->Components()) {
        if (matches(*component)) return *component;
    }
    throw Fault(object->Path(), " has no ", TypeName(type));
}

int ReadEnum(const FieldSource& source, std::string_view names) {
    int value = 0;
    // An entry without a number is one more than the entry before it, starting from 0: in "A B=5
    // C", A is 0, B is 5 and C is 6.
    for (const std::string& entry : Split(names, ' ')) {
        const std::vector<std::string> nameAndValue = Split(entry, '=');
        if (nameAndValue.size() > 1) value = ParseInt(nameAndValue[1]).value();
        if (nameAndValue[0] == source.json.String()) return value;
        ++value;
    }
    throw Fault("expected one of ", names, " but found ", source.json.String());
}

}  // namespace hall
