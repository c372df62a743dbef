/*
 * Keeps the password in memory for the run, and beyond it in the desktop's keyring or in a file
 * sealed with libsodium. `read` tries the memory, the file and then the keyring, while `write` and
 * `erase` change the memory at once and leave keyring work to a chain of background jobs. A
 * successful store in the keyring removes the sealed file, so a file is left only where the
 * keyring didn't take the password.
 */
#include "platform/cloud/credential_store.h"

#include <future>

#include <libsecret/secret.h>
#include <sodium.h>

#include "platform/cloud/wire/secrets.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr char SEALED_FILE[] = "account.sealed";
constexpr char KEY_FILE[] = "account.key";
constexpr std::size_t NONCE = crypto_secretbox_NONCEBYTES;
constexpr std::size_t OVERHEAD = NONCE + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool seal(const fs::path& folder, std::string password) {
    if (sodium_init() < 0) return false;
    std::string key = readFile(folder / KEY_FILE).value_or("");
    // A missing key, or one of the wrong length, is replaced. Nothing sealed with the old one can
    // be opened then, but this call overwrites that file anyway.
    if (key.size() != crypto_secretbox_KEYBYTES) {
        key.resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(bytesOf(key));
        if (!writePrivateFile(folder / KEY_FILE, key)) return false;
    }
    // The layout is nonce, authentication tag, ciphertext. With 24 and 16 bytes for the first two,
    // a 10-byte password makes a 50-byte file.
    std::string box(OVERHEAD + password.size(), '\0');
    // Drawn anew each time, since a nonce must not serve twice under the same key.
    randombytes_buf(box.data(), NONCE);
    crypto_secretbox_easy(bytesOf(box) + NONCE, bytesOf(password), password.size(), bytesOf(box), bytesOf(key));
    return writePrivateFile(folder / SEALED_FILE, box);
}

std::optional<std::string> unseal(const fs::path& folder) {
    std::string key = readFile(folder / KEY_FILE).value_or("");
    std::string box = readFile(folder / SEALED_FILE).value_or("");
    // The lengths are checked first, because the subtractions below would wrap around on a shorter
    // box.
    if (key.size() != crypto_secretbox_KEYBYTES || box.size() < OVERHEAD || sodium_init() < 0) return std::nullopt;
    std::string password(box.size() - OVERHEAD, '\0');
    const int forged = crypto_secretbox_open_easy(bytesOf(password), bytesOf(box) + NONCE, box.size() - NONCE,
                                                  bytesOf(box), bytesOf(key));
    return forged ? std::nullopt : std::optional(password);
}

void sealOrWarn(const fs::path& folder, const std::string& password) {
    if (!seal(folder, password)) logWarning("The account's password cannot be stored in {}", folder.string());
}

void removeSealed(const fs::path& folder) {
    std::error_code missing;
    fs::remove(folder / SEALED_FILE, missing);
}

}  // namespace

/// The desktop's keyring, with one entry for each data folder. It may take as long as the player needs to unlock it,
/// so its work is done off the main thread, one job after another.
class CredentialStore::Keyring {
public:
    // The path is made absolute and normal, so that "save/../data" and "data" lead to the same
    // entry.
    explicit Keyring(const fs::path& folder) : entry(fs::absolute(folder).lexically_normal().string()) {}
    ~Keyring() {
        // The jobs get a second to finish; after that, cancelling keeps the libsecret calls from
        // waiting on. A store that fails this way still falls back to the sealed file.
        if (last.valid() && last.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            g_cancellable_cancel(cancel);
        }
        // Blocks until the last job, and through it those before, has ended. Only then can the
        // cancellable that they use be released.
        last = {};
        g_object_unref(cancel);
    }

    void later(std::function<void()> job) {
        // Destroying a future from `std::async` blocks until its task is done, so each job starts
        // after the one before it.
        last = std::async(std::launch::async, [before = std::move(last), job = std::move(job)]() mutable {
            before = {};  // waits for it
            job();
        });
    }

    bool store(const std::string& password) {
        return secret_password_store_sync(&SCHEMA, nullptr, "Quillmoss account", password.c_str(), cancel, nullptr,
                                          "folder", entry.c_str(), nullptr);
    }
    std::optional<std::string> lookUp() {
        const std::unique_ptr<char, void (*)(char*)> found(
            secret_password_lookup_sync(&SCHEMA, cancel, nullptr, "folder", entry.c_str(), nullptr),
            secret_password_free);
        return found ? std::optional<std::string>(found.get()) : std::nullopt;
    }
    void clear() { secret_password_clear_sync(&SCHEMA, cancel, nullptr, "folder", entry.c_str(), nullptr); }

private:
    static inline const SecretSchema SCHEMA = {
        "quillmoss.Account", SECRET_SCHEMA_NONE, {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

    std::string entry;
    GCancellable* cancel = g_cancellable_new();
    std::future<void> last;
};

CredentialStore::CredentialStore(fs::path path, bool useKeyring) : folder(std::move(path)) {
    if (useKeyring && !folder.empty()) keyring = std::make_unique<Keyring>(folder);
}

CredentialStore::~CredentialStore() = default;

void CredentialStore::read(std::function<void(const std::string&)> onPassword) {
    if (!known && !folder.empty()) known = unseal(folder);
    if (known || !keyring) return onPassword(known.value_or(""));
    keyring->later([this, &ring = *keyring, onPassword = std::move(onPassword)] {
        // The lookup runs on the job's thread, as the capture is made; the body, which touches
        // members, is left to the runtime.
        runtime().post([this, onPassword, found = ring.lookUp()] {
            // A `write` or `erase` during the lookup has set `known`, which is newer than what the
            // keyring gave.
            if (!known) known = found;
            onPassword(known.value_or(""));
        });
    });
}

void CredentialStore::write(const std::string& password) {
    known = password;
    if (keyring) {
        keyring->later([&ring = *keyring, folder = folder, password] {
            ring.store(password) ? removeSealed(folder) : sealOrWarn(folder, password);
        });
    } else if (!folder.empty()) {
        sealOrWarn(folder, password);
    }
}

void CredentialStore::erase() {
    // Empty rather than unset, so that a later `read` answers at once and doesn't ask the keyring.
    known = "";
    if (keyring) {
        keyring->later([&ring = *keyring, folder = folder] {
            removeSealed(folder);
            ring.clear();
        });
    } else if (!folder.empty()) {
        removeSealed(folder);
    }
}

}  // namespace qm
