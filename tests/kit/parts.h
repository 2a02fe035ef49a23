#pragma once

#include "harness/test_run.h"

namespace hall {

/// Instantiates one of the templates that screens include, with `changes` merged over its root.
Object& IncludePart(TestRun& run, Object& parent, const std::string& part, const std::string& changes = "{}");

}  // namespace hall
