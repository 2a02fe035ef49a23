/*
 * Builds a template under a parent after a JSON merge patch, in which null removes a key and
 * arrays are replaced whole.
 */
#include "kit/parts.h"

#include "pack/template_expander.h"

namespace hall {

Object& IncludePart(TestRun& run, Object& parent, const std::string& part, const std::string& changes) {
    pack::Json tree = pack::ExpandTemplate(TASTEHALL_TEMPLATES_DIR, part);
    tree.merge_patch(pack::Json::parse(changes));
    return run.Build(tree.dump(), &parent);
}

}  // namespace hall
