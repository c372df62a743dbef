#include "platform/prefs/prefs.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/core/files.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using testing::HasSubstr;

/// While it lives, no file can be written beyond `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

class PrefsTest : public testing::Test {
protected:
    Prefs& reopen() {
        store.reset();
        return store.emplace(folder);
    }

    LogCapture log;
    TemporaryFolder temporary;
    DataFolder folder{temporary.path() / "data"};
    std::filesystem::path file = folder.path() / "prefs.db";
    std::optional<Prefs> store{std::in_place, folder};
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossRuns) {
    const std::string awkward("it's \0 \"x\"; --", 14);
    prefs().setString(awkward, awkward);
    prefs().setString("digits", "12");
    prefs().setString("empty", "");
    prefs().setInt("int", -7);
    prefs().setFloat("float", 2);
    const PrefValues written = prefs().all();

    EXPECT_EQ(reopen().all(), written);
    EXPECT_EQ(prefs().getString("empty", "fallback"), "");
    EXPECT_EQ(prefs().getInt("digits", 5), 5);
    EXPECT_EQ(prefs().getFloat("absent", 0.5f), 0.5f);
}

TEST_F(PrefsTest, DeletionsAreStored) {
    for (const char* key : {"a", "b", "c"}) prefs().setInt(key, 1);
    reopen().deleteKey("a");
    EXPECT_EQ(reopen().all(), (PrefValues{{"b", 1}, {"c", 1}}));

    prefs().deleteAll();
    prefs().setInt("c", 2);
    EXPECT_EQ(reopen().all(), (PrefValues{{"c", 2}}));
}

TEST_F(PrefsTest, DamagedFilesAreSetAsideUntouched) {
    for (int key = 0; key < 1000; ++key) prefs().setInt(std::to_string(key), key);
    store.reset();
    const std::string good = readFile(file).value();
    const std::vector<std::string> damaged = {"not a database, though long enough to be taken for one",
                                              good.substr(0, good.size() / 2),
                                              std::string(good).replace(8192, 4096, 4096, 'x')};

    std::vector<std::filesystem::path> kept;
    for (const std::string& bytes : damaged) {
        store.reset();
        ASSERT_TRUE(writeFile(file, bytes));
        EXPECT_TRUE(reopen().all().empty());
        kept.push_back(prefs().damagedFile().value());
        EXPECT_THAT(log.text(), HasSubstr(kept.back().string()));

        prefs().setInt("gold", 1);
        EXPECT_EQ(reopen().getInt("gold"), 1);
        EXPECT_FALSE(prefs().damagedFile());
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(readFile(kept[i]), damaged[i]);
}

TEST_F(PrefsTest, AFailedCommitIsTriedAgain) {
    for (int gold : {1, 2}) {  // first before the file exists, then with one
        {
            FullDisk disk(0);
            prefs().setInt("gold", gold);
            EXPECT_FALSE(prefs().commit());
            EXPECT_EQ(prefs().getInt("gold"), gold);
        }
        EXPECT_TRUE(prefs().commit());
        EXPECT_EQ(reopen().getInt("gold"), gold);
    }
    EXPECT_THAT(log.text(), HasSubstr("cannot be saved"));
}

TEST_F(PrefsTest, AFullDiskLosesNothingAlreadyStored) {
    prefs().setInt("gold", 500);
    reopen();
    for (rlim_t room : {0, 6000, 20000}) {  // the larger ones fail in the middle of the write
        FullDisk disk(room);
        prefs().deleteAll();
        prefs().setString("large", std::string(50000, 'x'));
        EXPECT_FALSE(prefs().commit());
        EXPECT_EQ(reopen().all(), (PrefValues{{"gold", 500}}));
    }
    EXPECT_EQ(reopen().all(), (PrefValues{{"gold", 500}}));
}

}  // namespace
}  // namespace qm
