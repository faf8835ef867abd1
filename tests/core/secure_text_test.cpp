/*
 * Checks the stored form of saved data: JSON is compressed, encoded, encrypted and encoded again,
 * and reading reverses those steps. Fixed samples pin the format, damaged samples break one step
 * each, and files go through compression and back. An absent entry yields the caller's default,
 * whereas a present but unreadable one must throw, so that damage is not mistaken for a fresh
 * start.
 */
#include "core/save/crypto.h"
#include "core/save/player_prefs_extensions.h"
#include "platform/base64.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using platform::OrderedJson;
using SecureTextTest = test::AppTest;

// Made without our code, under the development pass phrase:
//   printf %s "$JSON" | gzip -n -6 | base64 -w0 |
//     openssl enc -des-ede-ecb -K "$(printf %s 'Quorvex!DevelopOnly!' | md5sum | cut -c-32)" | base64 -w0
// A build with a pass phrase of its own must store the same texts under its own cipher.
TEST_F(SecureTextTest, MatchesWhatOpensslAndGzipMake) {
    constexpr std::string_view kSamplePhrase = QUORVEX_DEVELOPMENT_PASS_PHRASE;
    const auto json = OrderedJson::parse(R"({"Money":{"Amount":4200},"encryptedFlags":["çğ"]})");
    const std::string key = "aXHYPK6rdwKQg2McUx4kEPX7jzUh9a20j1fxLskx/c/s/wyyhWmvZakMxaGVcjqCYmSXytEj2bQ=";
    const std::string value =
        "aXHYPK6rdwKzRjUDyiX440g6ZA5s9+GPzV82kW3FWc8bwfLOG0C9m4n384b5+SeSW8ToYQZqE0VxSbrwU/cFSz3Y9RfqvCldv8XiJNGBS2+Lc/"
        "9G"
        "omi9Y1TD6TmNDotCYmSXytEj2bQ=";
    // Takes a sample out of the development cipher and encrypts it again with the phrase that
    // Encrypt uses by default, which gives the text this build should store.
    const auto underThisBuild = [&](const std::string& sample) {
        return Crypto::Encrypt(Crypto::Decrypt(sample, kSamplePhrase));
    };

    PlayerPrefsExtensions::SetToPlayerPrefs(json, "playerDataSafe");

    for (const std::string& sample : {key, value}) {
        // Encryption has to be repeatable: the encrypted key is itself the name under which the
        // entry is looked up.
        EXPECT_EQ(Crypto::Encrypt(Crypto::Decrypt(sample, kSamplePhrase), kSamplePhrase), sample);
    }
    EXPECT_EQ(App().preferences.GetString(underThisBuild(key)), underThisBuild(value));
    EXPECT_EQ(SerializationExtensions::Deserialize<OrderedJson>(underThisBuild(value)), json);
}

TEST_F(SecureTextTest, DamageAtAnyStepFailsRatherThanAnswersTheDefault) {
    // The raw gzip bytes, so that they can be cut short and encoded again below.
    const std::string zipped = *platform::DecodeBase64(GZip::CompressData("12345"));
    const auto secure = SerializationHelper<int>::CompressAndEncryptData;
    // In order: bad outer Base64, a length that is no multiple of the 8-byte cipher block, bad
    // inner Base64, a gzip stream missing its last 3 bytes, broken JSON, a fraction, 2^32 + 1
    // (which would wrap to 1 in 32 bits), and text one byte over the inflation limit.
    const std::string damaged[] = {
        "not Base64!",
        platform::EncodeBase64("7 bytes"),
        Crypto::Encrypt("not Base64!"),
        Crypto::Encrypt(platform::EncodeBase64(zipped.substr(0, zipped.size() - 3))),
        secure("{"),
        secure("1.5"),
        secure("4294967297"),
        secure(std::string(GZip::kLargestInflatedBytes, ' ') + "1"),
    };
    // Nothing is stored yet, so here the default is the right answer.
    EXPECT_EQ(PlayerPrefsExtensions::GetFromPlayerPrefs("n", 7), 7);
    for (const std::string& text : damaged) {
        App().preferences.SetString(PlayerPrefsExtensions::Key("n").Secure(), text);
        EXPECT_ANY_THROW(PlayerPrefsExtensions::GetFromPlayerPrefs("n", 7)) << text.substr(0, 60);
    }
    EXPECT_THROW(SerializationExtensions::Deserialize<int>(""), std::invalid_argument);
}

TEST_F(SecureTextTest, FilesRoundTripAndFailuresAreReported) {
    // The long run of zero bytes would be lost by code that treats the content as a C string.
    const std::string bytes = std::string(20000, '\0') + "end";
    folder.Write("plain", bytes);
    GZip::CompressFile(folder / "plain", folder / "zipped");
    GZip::DecompressFile(folder / "zipped", folder / "back");
    EXPECT_EQ(folder.Read("back"), bytes);

    EXPECT_ANY_THROW(GZip::DecompressFile(folder / "plain", folder / "back"));
    EXPECT_ANY_THROW(GZip::CompressFile(folder / "missing", folder / "back"));
    // Neither failure above may have touched the file that was already at the target.
    EXPECT_EQ(folder.Read("back"), bytes);
    EXPECT_TRUE(GZip::SaveCompressedObject("x", folder / "no" / "folder"));
}

}  // namespace
}  // namespace quorvex::core
