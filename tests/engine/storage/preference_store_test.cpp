/*
 * Checks that saved preferences survive restarts, damaged files, unwritable disks and kills. A
 * store reads the folder when it is made, collects changes in memory and writes them on Commit, on
 * Flush or at its end. Most tests change one store and then open a second one on the same folder
 * to see what really reached the disk. FullDisk and ReadOnlyDisk make writes fail for as long as
 * they live, and PlayAndKill ends a forked writer without warning. The fixture gathers logged
 * errors, so tests can also demand exactly one message or none.
 */
#include "engine/storage/preference_store.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "support/temp_dir.h"

namespace quorvex::engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives, no file of this process can be written to.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which would end the process by default. With the
    // signal ignored, the write fails with an error that the store can handle.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard limit stays, because an unprivileged process
        // could not raise it again afterwards.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so no write can meet the limit with the signal
        // active.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

/// While it lives, a folder can only be read. Root would ignore that, so root becomes nobody.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path target) : folder(std::move(target)) {
        Permit(0555);
        // Only the effective user changes. The real one stays root, which is what lets the
        // destructor switch back.
        if (user == 0) EXPECT_EQ(seteuid(65534), 0);
    }
    ~ReadOnlyDisk() {
        // The user must come back first, since nobody may not change the permissions of files that
        // root owns.
        EXPECT_EQ(seteuid(user), 0);
        Permit(0755);
    }

private:
    void Permit(int mode) const {
        fs::permissions(folder, fs::perms(mode));
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(mode));
    }

    fs::path folder;
    uid_t user = geteuid();
};

class PreferenceStoreTest : public testing::Test {
protected:
    // Reads through a fresh store, so it sees only what is on disk; -1 means that nothing was
    // saved.
    int SavedGems() const { return PreferenceStore(dir.Path()).GetInt("gems", -1); }
    // There is no Commit here: the temporary store saves when it is destroyed at the end of the
    // statement.
    void SaveGems(int gems) const { PreferenceStore(dir.Path()).SetInt("gems", gems); }

    /// Forks a game that saves a counter and a record of several pages on every frame, and kills it while it does.
    /// Answers the last frame known to be committed.
    int PlayAndKill(int frames, int microseconds) const {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            PreferenceStore store(dir.Path());
            for (int gems = store.GetInt("gems") + 1;; ++gems) {
                store.SetInt("gems", gems);
                store.SetString("record", RecordFor(gems));
                // The number goes into the pipe only after its commit succeeded, so whatever the
                // parent reads is already saved. _exit leaves the child without running the test's
                // destructors or the rest of the test program.
                if (!store.Commit() || write(ends[1], &gems, sizeof gems) < 0) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early,
        // instead of blocking forever.
        close(ends[1]);
        int committed = 0;
        while (frames-- > 0) EXPECT_GT(read(ends[0], &committed, sizeof committed), 0);
        // The child keeps saving during this pause, so the file may hold a later frame than the
        // one returned. With zero frames the result is 0, which promises nothing.
        usleep(microseconds);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);
        return committed;
    }

    // Puts the number at both ends of a long text: 7 gives "7", 19999 spaces and "7", or 20001
    // bytes, nearly five pages of 4096. Zero gives the empty string, to match a store that has no
    // record yet.
    static std::string RecordFor(int gems) { return gems ? fmt::format("{0:<20000}{0}", gems) : ""; }

    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    // Declared before the log, whose callback writes to it, so that it is destroyed after it.
    std::vector<std::string> errors;
    Log log{{}, false, [this](LogLevel level, std::string_view text) {
                if (level == LogLevel::Error) errors.emplace_back(text);
            }};
};

TEST_F(PreferenceStoreTest, KeepsValuesAndTheirTypesAcrossRuns) {
    // The explicit length of 6 keeps the zero byte and the two-byte letter after it; without it
    // the string would end at the zero.
    const std::string awkward("'; \0ğ", 6);
    {
        PreferenceStore store(dir.Path());
        store.SetInt("wiped", 1);
        store.Commit();
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("digits", "12");
        store.SetString("empty", {});
        store.SetString(awkward, awkward);
        store.SetInt("deleted", 1);
        store.Commit();
        // Comes after the last Commit, so only the store's own end can save it.
        store.DeleteKey("deleted");
    }
    const PreferenceStore store(dir.Path());
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.HasKey("wiped") || store.HasKey("deleted"));

    // A value of another type counts as missing: the text "12" is not parsed, and numbers are not
    // converted between int and float.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetInt("float", 5), 5);
    EXPECT_EQ(store.GetFloat("int", 5), 5);
    EXPECT_EQ(store.GetString("int", "fallback"), "fallback");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PreferenceStoreTest, WritesOnlyOnCommitAndOnlyWhatChanged) {
    PreferenceStore store(dir.Path());
    store.SetInt("gems", 1);
    EXPECT_EQ(SavedGems(), -1);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(SavedGems(), 1);
    EXPECT_TRUE(store.Flush());

    // Any attempt to write would fail now. Setting the same value and deleting an absent key must
    // leave nothing to write, so both calls still succeed.
    const FullDisk full;
    store.SetInt("gems", 1);
    store.DeleteKey("absent");
    EXPECT_TRUE(store.Commit() && store.Flush());
}

TEST_F(PreferenceStoreTest, SetsEachDamagedFileAsideAndStartsAfresh) {
    {
        PreferenceStore store(dir.Path());
        // 500 values of 100 bytes fill more than twelve pages, enough to damage one in the middle.
        for (int key = 0; key < 500; ++key) store.SetString(std::to_string(key), std::string(100, 'x'));
    }
    const auto sound = dir.Read(file);
    // Overwrites one whole page with question marks, counting from zero: page 2 is bytes 8192 to
    // 12287.
    const auto smudged = [&](std::size_t page) { return std::string(sound).replace(page * 4096, 4096, 4096, '?'); };
    const auto withoutTables = [&] {
        const auto bare = dir / "bare.sqlite3";
        dir.Write(bare, sound);
        // The temporary connection closes at the end of this statement, before the file is read
        // back. What remains is a valid database without the table.
        SqliteDatabase(bare).ExecuteScript("DROP TABLE prefs; VACUUM");
        return dir.Read(bare);
    };
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", "This is not a database at all."},
        {".damaged-2", sound.substr(0, sound.size() / 2)},
        {".damaged-3", smudged(sound.size() / 4096 / 2)},
        {".damaged-4", smudged(2)},  // The index, which reading the rows does not touch.
        {".damaged-5", ""},          // The store makes even its first file with the table, so these have lost theirs.
        {".damaged-6", withoutTables()},
    };
    // The order matters: files set aside in earlier rounds stay in the folder, so each round must
    // find the next free number.
    for (const auto& [suffix, content] : cases) {
        SCOPED_TRACE(suffix);
        dir.Write(file, content);
        {
            PreferenceStore store(dir.Path());
            EXPECT_FALSE(store.HasKey("0"));
            EXPECT_TRUE(store.StartedAfresh());
            store.SetInt("gems", 3);
        }
        EXPECT_EQ(SavedGems(), 3);
        EXPECT_TRUE(dir.Read(file.string() + suffix) == content);
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("prefs.sqlite3" + suffix)));
    }

    PreferenceStore(dir.Path()).DeleteAll();
    EXPECT_FALSE(PreferenceStore(dir.Path()).StartedAfresh()) << "a table that was emptied on purpose is no damage";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PreferenceStoreTest, AFullDiskKeepsTheOldSaveAndIsTriedAgainLater) {
    PreferenceStore store(dir.Path());
    store.SetInt("gems", 1);
    store.Commit();
    {
        const FullDisk full;
        store.SetInt("gems", 2);
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(SavedGems(), 1);
    // The disk has room again, yet this many commits still report failure without trying. The one
    // after them writes, and the whole episode logs a single error.
    for (int frame = 0; frame < PreferenceStore::kCommitsBetweenRetries; ++frame) ASSERT_FALSE(store.Commit());
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(SavedGems(), 2);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot write the save")));
}

// A file without its table is damage, so a first save that fails must not leave one.
TEST_F(PreferenceStoreTest, AFirstSaveThatFailsLeavesNoFile) {
    {
        const FullDisk full;
        // Declared after the full disk and so destroyed before it, which makes the store's closing
        // save fail as well.
        PreferenceStore store(dir.Path());
        store.SetInt("gems", 1);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_FALSE(fs::exists(file));
    SaveGems(2);
    EXPECT_EQ(SavedGems(), 2);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot write the save")));
}

TEST_F(PreferenceStoreTest, StartsOnAnUnwritableDiskWithTheLatestSave) {
    for (const bool afterKill : {false, true}) {
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(fmt::format("after a kill: {}, read-only: {}", afterKill, readOnly));
            SaveGems(1);
            // The forked game continues from 1 and saves 2, 3 and 4, so three frames answer 4. It
            // may have saved more before it died, hence the check for at least that much.
            const int saved = afterKill ? PlayAndKill(3, 0) : 1;
            // Lives outside the inner block, so the same store can flush its pending value once
            // the disk is writable again.
            std::optional<PreferenceStore> store;
            {
                // Builds either kind of disk in place and undoes it at the end of the block;
                // starting empty, it changes nothing until one is chosen.
                std::variant<std::monostate, FullDisk, ReadOnlyDisk> disk;
                if (readOnly) disk.emplace<ReadOnlyDisk>(dir.Path());
                if (!readOnly) disk.emplace<FullDisk>();
                EXPECT_GE(store.emplace(dir.Path()).GetInt("gems"), saved);
                store->SetInt("gems", -5);
                EXPECT_FALSE(store->Flush());
            }
            EXPECT_TRUE(store->Flush());
            EXPECT_EQ(SavedGems(), -5);
            EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Cannot write the save")));
        }
    }
}

TEST_F(PreferenceStoreTest, NeverOverwritesASaveThatItCouldNotRead) {
    SaveGems(900);
    std::optional<SqliteDatabase> intruder(file);
    intruder->ExecuteScript("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    PreferenceStore store(dir.Path());
    // The lock is gone before the flush, so the refusal comes from the failed read and not from a
    // file that is still locked.
    intruder.reset();

    store.SetInt("gems", 0);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(SavedGems(), 900);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot read the save")));
}

TEST_F(PreferenceStoreTest, AKillAtAnyMomentLeavesOneWholeSave) {
    for (int round = 0; round < 40; ++round) {
        // Spreads the kills over 0 to 3 confirmed frames and pauses below 3000 microseconds: round
        // 25 waits for 2 frames and then 9250 % 3000 = 250. Each round continues from the save
        // that the last one left.
        const int committed = PlayAndKill(round / 10, round * 370 % 3000);
        const PreferenceStore store(dir.Path());
        ASSERT_GE(store.GetInt("gems"), committed);
        // Counter and record must come from the same frame, or the commit was torn apart.
        ASSERT_TRUE(store.GetString("record") == RecordFor(store.GetInt("gems")));
    }
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace quorvex::engine
