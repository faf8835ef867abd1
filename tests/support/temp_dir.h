#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvex::test {

/// A fresh folder that is removed with all it holds when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    void Write(const std::filesystem::path& name, std::string_view content) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path;
};

}  // namespace quorvex::test
