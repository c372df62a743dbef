#include "platform/http/transfer_thread.h"

#include <thread>
#include <utility>

#include <curl/curl.h>

namespace qm {
namespace {

/// One request with its library handle.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : request(std::move(request)) {}
    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    CURL* open() {
        handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (request.url.starts_with("https://localhost:") || request.url.starts_with("https://127.0.0.1:")) {
            curl_easy_setopt(handle, CURLOPT_PROXY, "");
        }
        if (!request.caFile.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile.c_str());
            curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        }
        if (request.body) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
        } else {
            curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        }
        for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        return handle;
    }

    void finish(CURLcode outcome) {
        if (outcome == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            if (status < 200 || status > 299) response.error = fmt::format("HTTP status {}", status);
        } else {
            long sent = 0;
            curl_easy_getinfo(handle, CURLINFO_REQUEST_SIZE, &sent);
            response = {.error = curl_easy_strerror(outcome), .unreachable = sent == 0};
        }
        result.set_value(std::move(response));
    }

    std::promise<HttpResponse> result;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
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
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                const auto finished = running.extract(message->easy_handle);
                finished.mapped()->finish(message->data.result);
                curl_multi_remove_handle(multi, finished.key());
            }
            curl_multi_poll(multi, nullptr, 0, 10'000, nullptr);
        }
        for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi, handle);
    }

    void takeWaiting() {
        const std::lock_guard lock(mutex);
        for (std::unique_ptr<Transfer>& transfer : std::exchange(waiting, {})) {
            CURL* handle = transfer->open();
            curl_multi_add_handle(multi, handle);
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
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    state->multi = curl_multi_init();
    state->thread = std::jthread([this](const std::stop_token& stop) { state->run(stop); });
}

TransferThread::~TransferThread() {
    state->thread.request_stop();
    curl_multi_wakeup(state->multi);
    state->thread.join();
    state->running.clear();
    curl_multi_cleanup(state->multi);
}

std::future<HttpResponse> TransferThread::start(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>(std::move(request));
    std::future<HttpResponse> result = transfer->result.get_future();
    {
        const std::lock_guard lock(state->mutex);
        state->waiting.push_back(std::move(transfer));
    }
    curl_multi_wakeup(state->multi);
    return result;
}

}  // namespace qm
