/*
 * Chooses by the first argument between packing all content and drawing a preview sheet, and opens
 * the cache that both share. Complaints and exceptions go to the error stream and make the exit
 * code a failure, and arguments that fit neither command print the usage.
 */
#include <cstdio>
#include <cstdlib>

#include "pack/packer.h"
#include "pack/preview.h"

namespace {

using namespace hall::pack;

constexpr const char* kUsage = R"(Usage:
  tastehall-pack all CONTENT_FOLDER BUILD_FOLDER FONT_FOLDER INDEX_KEY
      Packs the content into BUILD_FOLDER/data and draws contact sheets into BUILD_FOLDER/sheets.
  tastehall-pack preview SVG_FILE_OR_ATLAS_FOLDER SHEET.png [PART_OF_A_NAME...]
      Draws a contact sheet of some sprites.

Results are kept for later runs in pack-cache beside this program, or in the folder $TASTEHALL_PACK_CACHE.
)";

Path CacheFolder(const Path& program) {
    const char* chosen = std::getenv("TASTEHALL_PACK_CACHE");
    return chosen ? Path(chosen) : program.parent_path() / "pack-cache";
}

int Run(const std::vector<std::string>& arguments) {
    const Cache cache(CacheFolder(arguments[0]));
    // The program's own path counts as an argument, so four operands make six.
    if (arguments.size() == 6 && arguments[1] == "all") {
        // The braces fill `PackSettings` in the order of its members: content, output, fonts and
        // index key.
        const auto complaints = Pack({arguments[2], arguments[3], arguments[4], arguments[5]}, cache);
        for (const std::string& complaint : complaints) std::fprintf(stderr, "%s\n", complaint.c_str());
        return complaints.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (arguments.size() >= 4 && arguments[1] == "preview") {
        Preview(arguments[2], arguments[3], {arguments.begin() + 4, arguments.end()}, cache);
        return EXIT_SUCCESS;
    }
    std::fputs(kUsage, stderr);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
