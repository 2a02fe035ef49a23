#pragma once

#include "pack/json_file.h"

namespace hall::pack {

/// Reads the template `name` ("cake/UI") of the templates folder and returns the plain tree that the engine reads.
///
/// - `"include": "parts/x"` starts an object from another template. The object's own keys are merged over that tree:
///   objects key by key, children by name, and null takes a key away.
/// - `"with": {"x": 3}` gives values for "{x}", in the object and in what it includes. The `with` at the root of an
///   included template holds its defaults. A string that is just "{x}" takes the value's type.
/// - `"repeat": [1, 10]` or a list of rows like `with` makes one child for each, which also has its number as "{i}".
///
/// A root without a name is named like its file. Throws `ContentError`.
Json ExpandTemplate(const Path& folder, const std::string& name);

}  // namespace hall::pack
