#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/service.h"

namespace qm {

/// Keeps the account's password: in the desktop's keyring or, where none answers, in an owner-only file of the data
/// folder, sealed with a key made for this installation.
class CredentialStore : public Service<CredentialStore> {
public:
    /// Without a folder, nothing outlives the run.
    CredentialStore(std::filesystem::path folder, bool useKeyring);
    ~CredentialStore();

    /// Gives the password, or an empty text. That is at once, unless the keyring has to be asked.
    void read(std::function<void(const std::string&)> onPassword);
    void write(const std::string& password);
    void erase();

private:
    class Keyring;

    std::filesystem::path folder;
    std::optional<std::string> known;
    std::unique_ptr<Keyring> keyring;
};

inline CredentialStore& credentialStore() {
    return CredentialStore::get();
}

}  // namespace qm
