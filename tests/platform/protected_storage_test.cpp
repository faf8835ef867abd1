/*
 * Exercises encrypted preferences in a real temporary folder. The storage and the plain preference
 * store share one state, so a test writes through the first and then reads, copies or replaces the
 * stored text through the second. The key file lies in the same folder, which lets a second
 * storage object read the values back, and lets a test damage the key.
 */
#include "platform/protected_storage.h"

#include <gmock/gmock.h>

#include "platform/base64.h"
#include "support/temp_dir.h"

namespace quorvex::platform {
namespace {

namespace fs = std::filesystem;

class ProtectedStorageTest : public testing::Test {
protected:
    // Declared first because the members below are built from its path, and destroyed last for the
    // same reason.
    test::TempDir dir;
    engine::PreferenceStore preferences{dir.Path()};
    ProtectedStorage storage{preferences, dir.Path()};
    fs::path keyFile = dir / ProtectedStorage::kKeyFileName;
};

TEST_F(ProtectedStorageTest, KeepsValuesEncryptedUnderAPrivateKey) {
    storage.Set("token", "open sesame");
    const std::string stored = preferences.GetString("token");
    storage.Set("token", "open sesame");
    storage.Set("empty", "");

    const ProtectedStorage restarted(preferences, dir.Path());
    EXPECT_EQ(restarted.Get("token"), "open sesame");
    EXPECT_EQ(restarted.Get("empty"), "");
    EXPECT_EQ(restarted.Get("never set"), std::nullopt);
    EXPECT_THAT(DecodeBase64(stored).value(), testing::Not(testing::HasSubstr("sesame")));
    EXPECT_NE(preferences.GetString("token"), stored) << "a nonce was used twice";
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProtectedStorageTest, TamperedValuesReadAsMissing) {
    storage.Set("token", "open sesame");
    const std::string stored = preferences.GetString("token");
    std::string flipped = DecodeBase64(stored).value();
    // One changed bit in the last byte has to be enough for the whole value to be refused.
    flipped.back() ^= 1;

    // An intact value copied under another name must not read there, so a stored text counts only
    // under its own name.
    preferences.SetString("other", stored);
    EXPECT_EQ(storage.Get("other"), std::nullopt);
    for (const std::string& forged : {EncodeBase64(flipped), stored.substr(0, 8), std::string("open sesame")}) {
        preferences.SetString("token", forged);
        EXPECT_EQ(storage.Get("token"), std::nullopt) << forged;
    }
}

TEST_F(ProtectedStorageTest, ALostKeyLosesOnlyTheOldValues) {
    storage.Set("old", "one");
    dir.Write(ProtectedStorage::kKeyFileName, "cut short");
    EXPECT_EQ(storage.Get("old"), std::nullopt);

    storage.Set("new", "two");
    EXPECT_EQ(storage.Get("old"), std::nullopt);
    EXPECT_EQ(storage.Get("new"), "two");
}

TEST_F(ProtectedStorageTest, StoresNothingWhenNoKeyCanBeMade) {
    // The folder does not exist, so no key file can be written, and Set must then leave the
    // preference unset.
    ProtectedStorage homeless(preferences, dir / "missing");
    homeless.Set("token", "open sesame");
    EXPECT_FALSE(preferences.HasKey("token"));
}

}  // namespace
}  // namespace quorvex::platform
