/*
 * Runs HTTPS transfers on one worker thread through libcurl's multi interface. `start` queues a
 * `Transfer` and wakes the worker, which opens it, drives it beside the others and fulfils its
 * promise from `finish`. The mutex guards only `waiting`; `running` and the transfers in it belong
 * to the worker until it is joined. libcurl itself is reached through a table of functions looked
 * up at first use.
 */
#include "platform/http/transfer_thread.h"

#include <thread>
#include <utility>

#include <curl/curl.h>

#include "platform/core/shared_library.h"

namespace qm {
namespace {

/// The functions of the transfer library that requests use. It is loaded by the first request rather than with the
/// game: it brings a quarter of the libraries that a start would load, for its many protocols and ciphers, which
/// cost every start of the game, and of every test, some milliseconds.
struct Curl {
    // Must stay the first member: the initialisers below run in order of declaration and read it.
    void* library = sharedLibrary("libcurl.so.4");
    decltype(&curl_global_init) globalInit = functionIn<decltype(curl_global_init)>(library, "curl_global_init");
    decltype(&curl_easy_init) easyInit = functionIn<decltype(curl_easy_init)>(library, "curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = functionIn<decltype(curl_easy_cleanup)>(library, "curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetopt = functionIn<decltype(curl_easy_setopt)>(library, "curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = functionIn<decltype(curl_easy_getinfo)>(library, "curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror =
        functionIn<decltype(curl_easy_strerror)>(library, "curl_easy_strerror");
    decltype(&curl_slist_append) slistAppend = functionIn<decltype(curl_slist_append)>(library, "curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll =
        functionIn<decltype(curl_slist_free_all)>(library, "curl_slist_free_all");
    decltype(&curl_multi_init) multiInit = functionIn<decltype(curl_multi_init)>(library, "curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup =
        functionIn<decltype(curl_multi_cleanup)>(library, "curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multiAddHandle =
        functionIn<decltype(curl_multi_add_handle)>(library, "curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle =
        functionIn<decltype(curl_multi_remove_handle)>(library, "curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform =
        functionIn<decltype(curl_multi_perform)>(library, "curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead =
        functionIn<decltype(curl_multi_info_read)>(library, "curl_multi_info_read");
    decltype(&curl_multi_poll) multiPoll = functionIn<decltype(curl_multi_poll)>(library, "curl_multi_poll");
    decltype(&curl_multi_wakeup) multiWakeup = functionIn<decltype(curl_multi_wakeup)>(library, "curl_multi_wakeup");
};

const Curl& curl() {
    // Built once, on first use, even with several threads calling. If the constructor throws, the
    // next call tries again.
    static const Curl functions;
    return functions;
}

/// One request with its library handle.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : request(std::move(request)) {}
    // The handle goes before the header list it refers to. A transfer that was never opened has
    // null for both, which libcurl ignores.
    ~Transfer() {
        curl().easyCleanup(handle);
        curl().slistFreeAll(headers);
    }

    // libcurl keeps bare pointers to the body and to this object, so a `Transfer` must neither
    // move nor change its request once opened. `State` therefore holds it by `unique_ptr`.
    CURL* open() {
        handle = curl().easyInit();
        curl().easySetopt(handle, CURLOPT_URL, request.url.c_str());
        // Holds for redirects as well, so a reply cannot lead the request on to plain HTTP.
        curl().easySetopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        // Keeps libcurl from using signals for timeouts, which would affect the whole process and
        // not just this thread.
        curl().easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl().easySetopt(handle, CURLOPT_PATH_AS_IS, 1L);
        // Limits the whole transfer, connecting included: the default of 120 becomes 120000 ms.
        curl().easySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl().easySetopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl().easySetopt(handle, CURLOPT_WRITEDATA, this);
        if (request.url.starts_with("https://localhost:") || request.url.starts_with("https://127.0.0.1:")) {
            curl().easySetopt(handle, CURLOPT_PROXY, "");
        }
        if (!request.caFile.empty()) {
            curl().easySetopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
            // Clears the default certificate directory, which would otherwise be trusted beside
            // `caFile`.
            curl().easySetopt(handle, CURLOPT_CAPATH, nullptr);
        }
        if (request.body) {
            // With the size given, the body may contain zero bytes; libcurl would else measure it
            // as a C string.
            curl().easySetopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl().easySetopt(handle, CURLOPT_POSTFIELDS, request.body->data());
        } else {
            // Only a GET follows redirects. A POST answered with 302 ends with that status and the
            // error "HTTP status 302".
            curl().easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl().easySetopt(handle, CURLOPT_MAXREDIRS, 5L);
        }
        for (const std::string& line : request.headers) headers = curl().slistAppend(headers, line.c_str());
        curl().easySetopt(handle, CURLOPT_HTTPHEADER, headers);
        return handle;
    }

    // Called once per transfer, as it moves the response into the promise. A bad status such as
    // 404 keeps its body, whereas a failed transfer replaces the response, dropping any partial
    // body and leaving status 0. If not one request byte was sent, the failure counts as
    // `unreachable`.
    void finish(CURLcode outcome) {
        if (outcome == CURLE_OK) {
            long status = 0;
            curl().easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            if (status < 200 || status > 299) response.error = fmt::format("HTTP status {}", status);
        } else {
            long sent = 0;
            curl().easyGetinfo(handle, CURLINFO_REQUEST_SIZE, &sent);
            response = {.error = curl().easyStrerror(outcome), .unreachable = sent == 0};
        }
        result.set_value(std::move(response));
    }

    std::promise<HttpResponse> result;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Returning less than `count` makes libcurl abort the transfer. With a limit of 100 and 90
        // bytes held, a piece of 10 still fits and one of 11 fails.
        if (self.response.body.size() + count > self.request.maxBytes) return 0;
        self.response.body.append(bytes, count);
        return count;
    }

    HttpRequest request;
    HttpResponse response;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
};

}  // namespace

struct TransferThread::State {
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            takeWaiting();
            int count = 0;
            curl().multiPerform(multi, &count);
            while (const CURLMsg* message = curl().multiInfoRead(multi, &count)) {
                // Extracting keeps the transfer alive until the end of this round, so its handle
                // leaves `multi` before it is cleaned up. The result is read before the removal,
                // which invalidates `message`.
                const auto finished = running.extract(message->easy_handle);
                finished.mapped()->finish(message->data.result);
                curl().multiRemoveHandle(multi, finished.key());
            }
            // Sleeps until there is traffic, a wakeup or ten seconds have passed. A wakeup sent
            // before the call makes it return at once, so a request queued just after
            // `takeWaiting` is not left lying.
            curl().multiPoll(multi, nullptr, 0, 10'000, nullptr);
        }
        for (const auto& [handle, transfer] : running) curl().multiRemoveHandle(multi, handle);
    }

    void takeWaiting() {
        const std::lock_guard lock(mutex);
        // The exchange empties `waiting` and keeps the old list alive for the whole loop.
        for (std::unique_ptr<Transfer>& transfer : std::exchange(waiting, {})) {
            CURL* handle = transfer->open();
            curl().multiAddHandle(multi, handle);
            running.emplace(handle, std::move(transfer));
        }
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::jthread thread;
};

TransferThread::TransferThread() : state(std::make_unique<State>()) {
    // Static, so global setup happens once per process and before the first handle is made.
    // `multi` must also be set before the thread starts using it.
    [[maybe_unused]] static const CURLcode once = curl().globalInit(CURL_GLOBAL_DEFAULT);
    state->multi = curl().multiInit();
    state->thread = std::jthread([this](const std::stop_token& stop) { state->run(stop); });
}

TransferThread::~TransferThread() {
    // Stop comes before the wakeup; the other way round, the worker could wake, see no stop and
    // sleep again. Only after the join may this thread touch `running`, whose handles go before
    // `multi`. Unfinished promises break, so `get` on their futures throws.
    state->thread.request_stop();
    curl().multiWakeup(state->multi);
    state->thread.join();
    state->running.clear();
    curl().multiCleanup(state->multi);
}

std::future<HttpResponse> TransferThread::start(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>(std::move(request));
    // Taken before the transfer is queued, because the worker may finish and destroy it at any
    // moment afterwards.
    std::future<HttpResponse> result = transfer->result.get_future();
    {
        const std::lock_guard lock(state->mutex);
        state->waiting.push_back(std::move(transfer));
    }
    curl().multiWakeup(state->multi);
    return result;
}

}  // namespace qm
