// Fails the build when a packed template names something that the game does not have.

#include <cstdio>
#include <cstdlib>

#include "check/template_check.h"
#include "harness/test_run.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: tastehall-check TEMPLATES_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    const hall::TestRun run;
    hall::CheckTemplates(argv[1]);
    for (const std::string& complaint : run.log.warnings) std::fprintf(stderr, "%s\n", complaint.c_str());
    return run.log.warnings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
