// Fails the build when a packed template names something that the game does not have.

#include <cstdio>
#include <cstdlib>

#include "check/template_check.h"
#include "harness/test_run.h"

int main() {
    const hall::TestRun run;
    hall::CheckTemplates();
    for (const std::string& complaint : run.log.warnings) std::fprintf(stderr, "%s\n", complaint.c_str());
    return run.log.warnings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
