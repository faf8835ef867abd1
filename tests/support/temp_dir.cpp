/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes whole
 * files relative to it, and deletes the tree on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorvex::test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorvex-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern is the real folder name only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TempDir::~TempDir() {
    // With an error code, remove_all reports a failure there instead of throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempDir::Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << content;
}

std::string TempDir::Read(const std::filesystem::path& name) const {
    std::ostringstream content;
    content << std::ifstream(path / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace quorvex::test
