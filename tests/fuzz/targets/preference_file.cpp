// The input is the preference file. The seeds have pages of 512 bytes, so that most changes hit something.

#include "engine/storage/preference_file.h"

#include "fuzz/fuzz.h"
#include "support/temp_dir.h"

namespace quorvex::fuzz {

using engine::PreferenceFile;

void Check(std::string_view input) {
    const test::TempDir folder;
    folder.Write("prefs", input);

    PreferenceFile::Entries entries;
    {
        PreferenceFile file(folder / "prefs");
        entries = file.Load();
        if (std::filesystem::exists(folder / "prefs.damaged")) {
            Require(entries.empty() && folder.Read("prefs.damaged") == input, "a damaged save is set aside whole");
        }
        entries["name"] = "changed";
        entries["added"] = std::int64_t{1};
        entries.erase("volume");
        file.Write(entries, {"name", "added", "volume"}, PreferenceFile::Durability::SurvivesKill);
    }
    Require(PreferenceFile(folder / "prefs").Load() == entries, "whatever was found, the next save is kept");
}

}  // namespace quorvex::fuzz
