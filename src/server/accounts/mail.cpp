/*
 * Builds one message text from a mail and hands it to one of two routes. With an SMTP address in
 * the settings, libcurl uploads the text to that server, pulling it piece by piece through a
 * callback; otherwise the same text becomes a file in the outbox folder. The libcurl functions are
 * looked up on first use and shared by later mails. Either route reports failure by throwing, so a
 * normal return means that the server or the folder took the message.
 */
#include "server/accounts/mail.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <sodium.h>

#include "platform/cloud/wire/secrets.h"
#include "platform/core/shared_library.h"
#include "server/accounts/operator_files.h"

namespace qm {
namespace {

/// The functions of the transfer library that mail needs. It is loaded by the first mail sent by SMTP rather than with
/// the server, which most often writes its mail to a folder: it brings a quarter of the libraries that a start would
/// load.
struct Curl {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // each lookup below uses this handle.
    void* library = sharedLibrary("libcurl.so.4");
    decltype(&curl_global_init) globalInit = functionIn<decltype(curl_global_init)>(library, "curl_global_init");
    decltype(&curl_easy_init) easyInit = functionIn<decltype(curl_easy_init)>(library, "curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = functionIn<decltype(curl_easy_cleanup)>(library, "curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetopt = functionIn<decltype(curl_easy_setopt)>(library, "curl_easy_setopt");
    decltype(&curl_easy_perform) easyPerform = functionIn<decltype(curl_easy_perform)>(library, "curl_easy_perform");
    decltype(&curl_easy_strerror) easyStrerror =
        functionIn<decltype(curl_easy_strerror)>(library, "curl_easy_strerror");
    decltype(&curl_slist_append) slistAppend = functionIn<decltype(curl_slist_append)>(library, "curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll =
        functionIn<decltype(curl_slist_free_all)>(library, "curl_slist_free_all");
};

const Curl& curl() {
    // A local static is initialised once even when several threads send their first mail together,
    // and not at all while mail goes to the folder.
    static const Curl functions;
    return functions;
}

/// A header may only hold ASCII: anything else goes in base64, marked as UTF-8.
std::string headerText(const std::string& text) {
    // Control characters fail this test too, so a line break in a subject is encoded and cannot
    // begin another header line. A subject "é" is the bytes C3 A9 and becomes "=?UTF-8?B?w6k=?=".
    if (std::ranges::all_of(text, [](unsigned char letter) { return letter >= ' ' && letter < 0x7f; })) return text;
    std::string encoded(sodium_base64_encoded_len(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    encoded.pop_back();  // its terminating zero
    return "=?UTF-8?B?" + encoded + "?=";
}

std::string compose(const Mail& mail, const std::string& from) {
    std::string message = fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: Quillmoss <{}>\r\nTo: <{}>\r\nSubject: {}\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n",
        fmt::gmtime(std::time(nullptr)), from, mail.to, headerText(mail.subject));
    // Mail lines end in CR LF, so the text is expected with bare line feeds: "a\nb" goes out as
    // "a\r\nb".
    for (const char letter : mail.text) message += letter == '\n' ? "\r\n" : std::string(1, letter);
    return message;
}

// Called by libcurl whenever it wants more of the message. It copies at most `count` bytes and
// moves the view past them, so the next call goes on from there; at the end it returns 0, which
// tells libcurl that the upload is complete. The unnamed size is 1 by libcurl's contract.
std::size_t supply(char* bytes, std::size_t, std::size_t count, void* text) {
    std::string_view& rest = *static_cast<std::string_view*>(text);
    count = rest.copy(bytes, count);
    rest.remove_prefix(count);
    return count;
}

void sendBySmtp(std::string_view message, const std::string& to, const Settings& settings) {
    [[maybe_unused]] static const CURLcode once = curl().globalInit(CURL_GLOBAL_DEFAULT);
    // Declared before the handle so that it is destroyed after it: libcurl keeps only a pointer to
    // this list.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(curl().slistAppend(nullptr, to.c_str()),
                                                                        curl().slistFreeAll);
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl().easyInit(), curl().easyCleanup);
    CURL* handle = owner.get();
    curl().easySetopt(handle, CURLOPT_URL, settings.smtpUrl.c_str());
    curl().easySetopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its timeouts, which do not mix with threads. The option
    // calls are variadic, so numbers must be passed as long.
    curl().easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl().easySetopt(handle, CURLOPT_TIMEOUT, 7L);
    if (settings.smtpUser.empty()) {
        curl().easySetopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    } else {
        // With a user name, TLS is demanded and the transfer fails without it, so the password
        // does not travel in the clear. Without one, TLS is used if the server offers it.
        curl().easySetopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl().easySetopt(handle, CURLOPT_USERNAME, settings.smtpUser.c_str());
        curl().easySetopt(handle, CURLOPT_PASSWORD, settings.smtpPassword.c_str());
    }
    curl().easySetopt(handle, CURLOPT_MAIL_FROM, settings.mailFrom.c_str());
    curl().easySetopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl().easySetopt(handle, CURLOPT_UPLOAD, 1L);
    curl().easySetopt(handle, CURLOPT_READFUNCTION, supply);
    // The callback advances this very parameter, which lives until the transfer below has
    // returned.
    curl().easySetopt(handle, CURLOPT_READDATA, &message);
    if (const CURLcode outcome = curl().easyPerform(handle); outcome != CURLE_OK) {
        throw std::runtime_error(fmt::format("cannot send mail: {}", curl().easyStrerror(outcome)));
    }
}

}  // namespace

void sendMail(const Mail& mail, const Settings& settings, const std::filesystem::path& outbox) {
    const std::string message = compose(mail, settings.mailFrom);
    if (!settings.smtpUrl.empty()) return sendBySmtp(message, mail.to, settings);
    // The clock's tick count names the file, so the names follow the order of sending.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    if (!writePrivateFile(outbox / fmt::format("{}.eml", now.count()), message)) {
        throw std::runtime_error("cannot write a mail to " + outbox.string());
    }
}

}  // namespace qm
