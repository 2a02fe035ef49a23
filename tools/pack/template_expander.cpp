/*
 * Expands a JSON template into a plain tree, with one `Expander` for each file opened.
 * `ExpandFile` lays the caller's arguments over the file's defaults, and `ExpandObject` fills in
 * variables and recurses through `children`. An include is expanded in full, one level deeper,
 * before the including object is merged over it, so merging comes after filling on both sides.
 */
#include "pack/template_expander.h"

#include "pack/content_error.h"

namespace hall::pack {
namespace {

// The root file has depth 0, so a chain of 16 includes is accepted and the 17th refused. This is
// what ends a circle of includes.
constexpr int kDeepestInclude = 16;

Json Overlaid(Json values, const Json& winners) {
    values.update(winners);
    return values;
}

bool IsVariableName(const std::string& text) {
    const auto isWordLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, isWordLetter);
}

void Merge(Json& base, const Json& changes);

void MergeChildren(Json& children, const Json& changes) {
    // Only the included children can be changed; the new ones may well share a name.
    const auto included = std::ssize(children);
    for (const Json& change : changes) {
        // Worked out anew for each change, because `push_back` can move the elements. Included
        // children [A, B] changed by [B, C, C] become [A, merged B, C, C].
        const auto end = children.begin() + included;
        const auto namesake = std::find_if(children.begin(), end, [&](const Json& child) {
            return change.contains("name") && child.value("name", Json()) == change["name"];
        });
        if (namesake == end) {
            children.push_back(change);
        } else {
            Merge(*namesake, change);
        }
    }
}

void Merge(Json& base, const Json& changes) {
    for (const auto& [key, change] : changes.items()) {
        // Null is tested first, so a null `children` drops the whole list. Arrays under other keys
        // are replaced, not joined.
        if (change.is_null()) {
            base.erase(key);
        } else if (key == "children" && base.contains(key)) {
            MergeChildren(base[key], change);
        } else if (change.is_object() && base.contains(key) && base[key].is_object()) {
            Merge(base[key], change);
        } else {
            base[key] = change;
        }
    }
}

/// Expands one file.
class Expander {
public:
    Expander(const Path& folder, const std::string& name, int depth)
        : folder_(folder), file_(folder / (name + ".json")), depth_(depth) {}

    Json ExpandFile(const Json& arguments) const {
        Json root = ReadJsonFile(file_);
        if (!root.is_object()) throw ContentError(file_, "a template is one JSON object");
        // "cake/UI" is named "UI". An included root is named in the same way, and keeps that name
        // unless the including object has its own.
        if (!root.contains("name")) root["name"] = file_.stem().string();
        try {
            root["with"] = Overlaid(root.value("with", Json::object()), arguments);
            return ExpandObject(root, arguments);
        } catch (const Json::exception& error) {
            // A wrong type, such as an `include` that is not text, surfaces as the JSON library's
            // exception. Each file catches its own, so the error names the file at fault.
            throw ContentError(file_, error.what());
        }
    }

private:
    Json ExpandObject(const Json& source, const Json& outerValues) const {
        if (source.contains("repeat")) throw ContentError(file_, "only a child can be repeated");
        // Filled from the outer values alone: {"x": "{x}"} hands on the outer x, and an entry
        // cannot see a value that only its own `with` sets.
        const Json with = Fill(source.value("with", Json::object()), outerValues);
        const Json values = Overlaid(outerValues, with);

        Json object = Json::object();
        for (const auto& [key, value] : source.items()) {
            if (key == "with" || key == "include") continue;
            object[FillText(key, values).get<std::string>()] =
                key == "children" ? ExpandChildren(value, values) : Fill(value, values);
        }
        // A name of just "{i}" takes the number's type; 3 becomes "3" here.
        if (object.contains("name") && object["name"].is_number()) object["name"] = object["name"].dump();
        if (!source.contains("include")) return object;

        // Just `with` is passed on, not `values`, so an included file sees an outer variable only
        // when it is handed over.
        Json included = Include(Fill(source["include"], values).get<std::string>(), with);
        Merge(included, object);
        return included;
    }

    Json Include(const std::string& name, const Json& arguments) const {
        if (depth_ == kDeepestInclude) throw ContentError(file_, "\"" + name + "\" includes itself");
        try {
            return Expander(folder_, name, depth_ + 1).ExpandFile(arguments);
        } catch (const ContentError& error) {
            // Wrapping only at the root adds the requested template once, not a prefix for each
            // level between.
            if (depth_ > 0) throw;
            throw ContentError(file_, error.what());
        }
    }

    Json ExpandChildren(const Json& sources, const Json& values) const {
        if (!sources.is_array()) throw ContentError(file_, "\"children\" must be a list");
        Json children = Json::array();
        for (Json source : sources) {
            if (!source.is_object()) throw ContentError(file_, "the child " + source.dump() + " is not an object");
            // A child without `repeat` gets one empty row and so appears once; an empty list of
            // rows makes no child.
            const Json rows =
                source.contains("repeat") ? RowsOf(Fill(source["repeat"], values)) : Json::array({Json::object()});
            source.erase("repeat");
            for (const Json& row : rows) children.push_back(ExpandObject(source, Overlaid(values, row)));
        }
        return children;
    }

    Json RowsOf(const Json& repeat) const {
        Json rows = Json::array();
        // Both ends count: [2, 4] gives 2, 3 and 4, while [5, 4] gives no rows. A list of two row
        // objects fails the integer test and goes on below.
        if (repeat.is_array() && repeat.size() == 2 && repeat[0].is_number_integer()) {
            for (int i = repeat[0]; i <= repeat[1].get<int>(); ++i) rows.push_back({{"i", i}});
            return rows;
        }
        for (const Json& row : repeat) {
            if (!row.is_object()) throw ContentError(file_, "\"repeat\" takes [from, to] or a list of rows");
            rows.push_back(Overlaid({{"i", rows.size() + 1}}, row));
        }
        return rows;
    }

    // Fills string values at any depth but leaves the keys of nested objects alone. An `include`
    // in an object that is not a child stays plain data.
    Json Fill(Json value, const Json& values) const {
        if (value.is_string()) return FillText(value, values);
        if (value.is_structured()) {
            for (Json& member : value) member = Fill(member, values);
        }
        return value;
    }

    Json FillText(std::string text, const Json& values) const {
        for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            const auto close = text.find('}', open);
            const std::string variable = text.substr(open + 1, close - open - 1);
            // Other braces stay as text, and the search goes on just after the opening one: in "{a
            // {x}" only x is filled.
            if (close == std::string::npos || !IsVariableName(variable)) continue;
            if (!values.contains(variable)) throw ContentError(file_, "nothing gives a value for {" + variable + "}");
            const Json& value = values[variable];
            // Returns the value with its type: for x = 3, "{x}" becomes the number 3, but "w{x}"
            // the text "w3".
            if (open == 0 && close + 1 == text.size()) return value;
            text.replace(open, close - open + 1, value.is_string() ? value.get<std::string>() : value.dump());
        }
        return text;
    }

    // Held by reference, so the caller's folder must outlive the expander.
    const Path& folder_;
    Path file_;
    int depth_;
};

}  // namespace

Json ExpandTemplate(const Path& folder, const std::string& name) {
    return Expander(folder, name, 0).ExpandFile(Json::object());
}

}  // namespace hall::pack
