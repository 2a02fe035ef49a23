/*
 * Makes a uniquely named folder in the system's temporary directory, writes files below it on
 * demand and deletes the whole tree on destruction.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/fault.h"

namespace hall {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "tastehall-XXXXXX") {
    if (!mkdtemp(path_.data())) throw Fault("Can't make ", path_);
}

ScratchFolder::~ScratchFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << bytes;
}

}  // namespace hall
