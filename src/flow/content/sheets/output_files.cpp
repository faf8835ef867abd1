/*
 * Writes a set of files in two passes: all contents go to drafts first, and the renaming starts
 * only once every draft is complete.
 */
#include "flow/content/sheets/output_files.h"

#include <fstream>
#include <stdexcept>

namespace quorvex::flow {
namespace {

namespace fs = std::filesystem;

// "a.txt" becomes "a.txt.new" in the same folder, so the later rename stays within one file
// system.
fs::path DraftOf(fs::path file) {
    return file += ".new";
}

void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so a full disk may show only now; the check has to follow it. It
    // also catches a file that could not be opened.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

void WriteAll(const fs::path& folder, const OutputFiles& files) {
    try {
        for (const auto& [name, content] : files) Write(DraftOf(folder / name), content);
    } catch (const std::exception&) {
        // Errors of the clean-up are dropped, for instance for drafts that were never begun, so
        // that the first exception is the one rethrown.
        std::error_code ignored;
        for (const auto& [name, content] : files) fs::remove(DraftOf(folder / name), ignored);
        throw;
    }
    for (const auto& [name, content] : files) fs::rename(DraftOf(folder / name), folder / name);
}

}  // namespace quorvex::flow
