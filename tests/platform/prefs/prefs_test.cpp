/*
 * Writes preferences through prefs(), closes the store, and checks what a store opened anew on the
 * same folder reads back. In between, tests alter the bytes of the SQLite file, mix in another
 * store's journal, change access rights or take away disk space. The fixture keeps the store in an
 * optional so that a test can close it before touching the file and open it again afterwards.
 * Damage is expected to end in an empty, usable store, with the old bytes kept under the path that
 * damagedFile() gives and that path named in the log.
 */
#include "platform/prefs/prefs.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/core/files.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using testing::HasSubstr;

/// The rights of a file or folder that others than its owner have, and its owner's.
std::pair<mode_t, mode_t> rightsOf(const std::filesystem::path& path) {
    // The word struct is needed because stat is also the name of the function called below.
    struct stat facts {};
    // A path that cannot be examined gives {0, 0}. Its first half looks private, so a caller must
    // compare the second half too to notice that nothing was there.
    if (stat(path.c_str(), &facts) != 0) return {0, 0};
    // For a mode of 0755 this gives {055, 0700}.
    return {facts.st_mode & 077, facts.st_mode & 0700};
}

/// The same text with its first `from` in place of `to`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t place = text.find(from);
    // An expectation does not end the test, so the next line must still cope with npos, on which
    // replace would throw.
    EXPECT_NE(place, text.npos) << from;
    return place == text.npos ? text : text.replace(place, from.size(), to);
}

class PrefsTest : public testing::Test {
protected:
    // Makes later reads come from the disk and not from memory. The reference is to the object
    // inside the optional, so it ends with the next reopen() or reset().
    Prefs& reopen() {
        store.reset();
        return store.emplace(folder);
    }

    /// The file and the journal of the store, as they stand while it is open.
    std::pair<std::string, std::string> liveFiles() {
        // The commit brings pending values to the disk before the files are read. The store stays
        // open because SQLite normally folds the journal into the file and deletes it when the
        // last connection closes.
        EXPECT_TRUE(prefs().commit());
        return {readFile(file).value_or(""), readFile(file.string() + "-wal").value_or("")};
    }

    /// Those of another player's store, that was never closed.
    static std::pair<std::string, std::string> anotherPlayersFiles() {
        const TemporaryFolder other;
        PrefsFile another(other.path() / "prefs.db");
        another.read();
        another.write({{"gold", 7}, {"name", "somebody else"}}, {"gold", "name"});
        // The pair is built before the locals are destroyed, so the journal still exists here. On
        // return the store closes first and its folder goes after it.
        return {readFile(other.path() / "prefs.db").value(), readFile(other.path() / "prefs.db-wal").value()};
    }

    // The order of these members matters: the folder needs the temporary path, and file and store
    // need the folder. Destruction runs backwards, so the store closes while its folder and the
    // log still exist.
    LogCapture log;
    TemporaryFolder temporary;
    DataFolder folder{temporary.path() / "data"};
    std::filesystem::path file = folder.path() / "prefs.db";
    std::optional<Prefs> store{std::in_place, folder};
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRuns) {
    // The length is given because a plain literal would end at the zero byte, after "it's " and
    // its five characters.
    const std::string awkward("it's \0 \"x\"; --", 14);
    prefs().setString(awkward, awkward);
    prefs().setString("digits", "12");
    prefs().setString("empty", "");
    prefs().setInt("int", -7);
    prefs().setFloat("float", 2);
    const PrefValues written = prefs().all();

    EXPECT_EQ(reopen().all(), written);
    // A stored empty text is a value, so the fallback is not used.
    EXPECT_EQ(prefs().getString("empty", "fallback"), "");
    // "12" was set as a text, and getInt gives the fallback 5 instead of converting it to 12.
    EXPECT_EQ(prefs().getInt("digits", 5), 5);
    EXPECT_EQ(prefs().getFloat("absent", 0.5f), 0.5f);
}

TEST_F(PrefsTest, AFloatThatSQLiteStoresAsNothingDamagesNothing) {
    prefs().setInt("gold", 500);
    // SQLite stores a NaN as NULL, so the row comes back without a number. That must not count as
    // damage, or gold would be lost along with it.
    prefs().setFloat("speed", std::numeric_limits<float>::quiet_NaN());
    reopen();
    EXPECT_FALSE(prefs().damagedFile());
    EXPECT_EQ(prefs().getInt("gold"), 500);
    EXPECT_EQ(prefs().getFloat("speed", 1), 1);  // read back as an empty text
}

TEST_F(PrefsTest, DeletionsAreStored) {
    for (const char* key : {"a", "b", "c"}) prefs().setInt(key, 1);
    // Reopening first makes "a" a key that was read from the file, not one still waiting to be
    // written.
    reopen().deleteKey("a");
    EXPECT_EQ(reopen().all(), (PrefValues{{"b", 1}, {"c", 1}}));

    prefs().deleteAll();
    // Set after deleteAll() in the same run: the new value of "c" must survive the deletion, while
    // "b" must not come back.
    prefs().setInt("c", 2);
    EXPECT_EQ(reopen().all(), (PrefValues{{"c", 2}}));
}

TEST_F(PrefsTest, DamagedFilesAreSetAsideUntouched) {
    // A thousand keys make the file longer than 8192 bytes, which the replacement at that offset
    // below needs: replace throws when the position is past the end.
    for (int key = 0; key < 1000; ++key) prefs().setInt(std::to_string(key), key);
    store.reset();
    const std::string good = readFile(file).value();
    const std::vector<std::string> damaged = {"not a database, though long enough to be taken for one",
                                              good.substr(0, good.size() / 2),
                                              std::string(good).replace(8192, 4096, 4096, 'x')};

    std::vector<std::filesystem::path> kept;
    for (const std::string& bytes : damaged) {
        // Closed before the file is overwritten, so that the old store cannot write to the damaged
        // bytes.
        store.reset();
        ASSERT_TRUE(writeFile(file, bytes));
        EXPECT_TRUE(reopen().all().empty());
        kept.push_back(prefs().damagedFile().value());
        EXPECT_THAT(log.text(), HasSubstr(kept.back().string()));

        // The store that takes the damaged one's place must itself save and reopen without
        // complaint.
        prefs().setInt("gold", 1);
        EXPECT_EQ(reopen().getInt("gold"), 1);
        EXPECT_FALSE(prefs().damagedFile());
    }
    // Compared after the last round, which also shows that a later damaged file does not overwrite
    // one set aside earlier.
    for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(readFile(kept[i]), damaged[i]);
}

TEST_F(PrefsTest, DamageThatSQLiteMissesIsSetAsideUntouched) {
    prefs().setInt("gold", 500);
    prefs().setString("name", "treasure");
    const auto [ownFile, ownJournal] = liveFiles();
    store.reset();
    // Read after closing, when the file alone holds the values; ownFile was read while part of
    // them could still be in the journal.
    const std::string closedFile = readFile(file).value();
    const auto [otherFile, otherJournal] = anotherPlayersFiles();

    const std::pair<std::string, std::string> spoilt[] = {
        {closedFile, otherJournal},                          // another store's journal beside the file
        {ownFile, otherJournal},                             // the same while a journal of its own was due
        {otherFile, ownJournal},                             // another store's file under its own journal
        {replaced(closedFile, "treasure", "treasurf"), ""},  // a value or key changed where SQLite does not look
        {replaced(closedFile, "gold", "gole"), ""},
    };
    for (std::size_t number = 0; number < std::size(spoilt); ++number) {
        const auto& [bytes, journal] = spoilt[number];
        store.reset();
        ASSERT_TRUE(writeFile(file, bytes));
        if (!journal.empty()) {
            ASSERT_TRUE(writeFile(file.string() + "-wal", journal));
        }

        EXPECT_TRUE(reopen().all().empty()) << "case " << number;
        const std::filesystem::path kept = prefs().damagedFile().value_or("");
        EXPECT_THAT(log.text(), HasSubstr(kept.string()));
        EXPECT_EQ(readFile(kept), bytes) << "case " << number;
        // File and journal are set aside as a pair, the journal under the kept name with "-wal"
        // added. An empty journal stands for none.
        EXPECT_EQ(readFile(kept.string() + "-wal").value_or(""), journal) << "case " << number;
        // Nothing has been set since the reopening, so a journal here would be the spoilt one,
        // left beside the new store.
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    }
}

TEST_F(PrefsTest, AStoreOfAnOlderGameIsReadAndSealedAtItsFirstWrite) {
    store.reset();
    {
        // Made with plain SQLite, so the table carries no seal. The block closes the connection
        // before the store opens the file.
        SQLite::Database older(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        older.exec("PRAGMA journal_mode = WAL");
        older.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        older.exec("INSERT INTO prefs VALUES ('gold', 500), ('name', 'treasure')");
    }
    EXPECT_EQ(reopen().all(), (PrefValues{{"gold", 500}, {"name", "treasure"}}));
    prefs().setInt("launches", 1);
    EXPECT_EQ(reopen().all(), (PrefValues{{"gold", 500}, {"launches", 1}, {"name", "treasure"}}));
    EXPECT_FALSE(prefs().damagedFile());

    // The seal covers the values that were there before it.
    store.reset();
    // Both words have eight letters, so the layout of the database stays valid and the seal is
    // what can tell.
    ASSERT_TRUE(writeFile(file, replaced(readFile(file).value(), "treasure", "treasurf")));
    EXPECT_TRUE(reopen().all().empty());
    EXPECT_TRUE(prefs().damagedFile());
}

TEST(PrefsFolder, TheFolderAndTheFilesArePrivateToTheirUser) {
    const TemporaryFolder temporary;
    const std::filesystem::path data = temporary.path() / "new/data";
    const auto check = [&](const char* when) {
        const DataFolder folder(data);
        Prefs store(folder);
        store.setInt("gold", 1);
        ASSERT_TRUE(store.commit());
        for (const char* name : {"", "prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
            // A file that does not exist is passed over; the check after the loop makes sure that
            // the journal was not.
            if (!std::filesystem::exists(data / name)) continue;
            EXPECT_EQ(rightsOf(data / name).first, 0) << when << ' ' << name;
            // The empty name stands for the folder itself, whose owner also needs the right to
            // enter it: 0700 against 0600 for a file.
            EXPECT_EQ(rightsOf(data / name).second, *name ? 0600 : 0700) << when << ' ' << name;
        }
        EXPECT_TRUE(std::filesystem::exists(data / "prefs.db-wal")) << when;
    };
    check("when new");

    // An older game left them open to all.
    ASSERT_TRUE(writeFile(data / "prefs.db-shm", ""));
    // Set with chmod because the rights of a newly made file are narrowed by the process's umask.
    for (const char* name : {"", "prefs.db", "prefs.db-shm"}) chmod((data / name).c_str(), *name ? 0666 : 0777);
    check("when older");

    // A folder of other things, such as a home folder, is not the game's to close.
    const std::filesystem::path home = temporary.path() / "home";
    ASSERT_TRUE(writeFile(home / "notes.txt", "mine"));
    chmod(home.c_str(), 0755);
    const DataFolder folder(home);
    EXPECT_EQ(rightsOf(home).first, 055);
}

TEST_F(PrefsTest, AFailedCommitIsTriedAgain) {
    for (int gold : {1, 2}) {  // first before the file exists, then with one
        {
            // The disk is full for as long as this object lives; the block ends before the commit
            // that must succeed.
            FullDisk disk(0);
            prefs().setInt("gold", gold);
            EXPECT_FALSE(prefs().commit());
            EXPECT_EQ(prefs().getInt("gold"), gold);
            EXPECT_EQ(prefs().saveProblem(), SaveProblem::full);
        }
        EXPECT_TRUE(prefs().commit());
        EXPECT_EQ(prefs().saveProblem(), SaveProblem::none);
        EXPECT_EQ(reopen().getInt("gold"), gold);
    }
    EXPECT_THAT(log.text(), HasSubstr(fmt::format("Your progress cannot be saved in the folder {}: the disk is full.",
                                                  folder.path().string())));
}

TEST_F(PrefsTest, AFullDiskLosesNothingAlreadyStored) {
    prefs().setInt("gold", 500);
    // Puts the 500 into the file before space runs short.
    reopen();
    for (rlim_t room : {0, 6000, 20000}) {  // the larger ones fail in the middle of the write
        FullDisk disk(room);
        prefs().deleteAll();
        prefs().setString("large", std::string(50000, 'x'));
        EXPECT_FALSE(prefs().commit());
        // Reopened while the disk is still full, so closing the store cannot save the change
        // either. The deletion and the large text must fail together: had the deletion alone got
        // through, gold would be gone.
        EXPECT_EQ(reopen().all(), (PrefValues{{"gold", 500}}));
    }
    EXPECT_EQ(reopen().all(), (PrefValues{{"gold", 500}}));
}

}  // namespace
}  // namespace qm
