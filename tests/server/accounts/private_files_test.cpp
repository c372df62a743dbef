#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/account_client.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

/// The secrets in the data folder: on PostgreSQL, the accounts are elsewhere.
std::vector<const char*> secrets() {
    if (TestDatabase::onPostgres()) return {"key.pem", "settings.json"};
    return {"accounts.db", "accounts.db-wal", "accounts.db-shm", "key.pem", "settings.json"};
}

/// What of the server's data folder other users may read, write or enter: each path with its rights for them.
std::string openToOthers(const fs::path& folder) {
    std::string open;
    const auto check = [&](const fs::path& path) {
        struct stat facts {};
        if (lstat(path.c_str(), &facts) == 0 && (facts.st_mode & 077) != 0) {
            open += fmt::format("{} {:03o}\n", path.lexically_relative(folder.parent_path()).string(),
                                facts.st_mode & 0777);
        }
    };
    check(folder);
    for (const char* name : secrets()) check(folder / name);
    return open;
}

TEST(PrivateFiles, TheServersFolderAndSecretsAreItsUsersAloneAndOlderOnesAreTightened) {
    TestBackend server;
    AccountClient rex{server};
    rex.authenticate();
    const fs::path folder = server.dataFolder();
    for (const char* name : secrets()) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_EQ(openToOthers(folder), "");

    // As an older server, or an operator's copy, left them.
    server.kill();
    chmod(folder.c_str(), 0755);
    for (const char* name : secrets()) chmod((folder / name).c_str(), 0644);
    ASSERT_NE(openToOthers(folder), "");
    server.restart();
    EXPECT_EQ(openToOthers(folder), "");
    AccountClient again{server};
    again.authenticate();
}

}  // namespace
}  // namespace qm
