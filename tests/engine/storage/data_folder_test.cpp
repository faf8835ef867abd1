/*
 * Checks that a data folder is created on demand, is held by one owner at a time and is named in
 * the error when it cannot be opened.
 */
#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace quorvex::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, BelongsToOneGameAtATime) {
    const test::TempDir dir;
    const auto path = dir / "not" / "yet";
    const auto open = [&] { DataFolder folder(path); };
    {
        const DataFolder first(path);
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr(path.string())));
    }
    // The first owner is gone, so leftover text in the lock file neither stops the next owner nor
    // weakens its hold.
    dir.Write(path / "quorvex.lock", std::string(200, '?'));
    const DataFolder next(path);
    EXPECT_THROW(open(), std::runtime_error);
}

TEST(DataFolder, NamesAFolderThatCannotBeMade) {
    const test::TempDir dir;
    dir.Write("file", "");
    EXPECT_THAT([&] { DataFolder folder(dir / "file"); },
                ThrowsMessage<std::runtime_error>(HasSubstr((dir / "file").string())));
}

}  // namespace
}  // namespace quorvex::engine
