#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace quorvex::flow {

/// File contents by their paths below one folder.
using OutputFiles = std::map<std::filesystem::path, std::string>;

/// Writes every file beside its place first and only then moves them in, so that a failure leaves the old ones.
void WriteAll(const std::filesystem::path& folder, const OutputFiles& files);

}  // namespace quorvex::flow
