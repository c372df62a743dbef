#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct HttpRequest {
    /// Anything but HTTPS fails.
    std::string url;
    /// With a body it is a POST, else a GET.
    std::optional<std::string> body;
    /// Whole lines: "Content-Type: application/json".
    std::vector<std::string> headers;
    double timeoutSeconds = 120;
    /// A longer reply fails.
    std::size_t maxBytes = 64 << 20;
    /// Trusted in place of the system's certificates. `Http` fills it in.
    std::filesystem::path caFile;
};

struct HttpResponse {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// Empty exactly when a whole reply came with a status from 200 to 299.
    std::string error;
    /// No trusted connection came about, so the request is known not to have arrived.
    bool unreachable = false;
};

}  // namespace qm
