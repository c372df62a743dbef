#pragma once

#include <future>
#include <memory>

#include "platform/http/http_message.h"

namespace qm {

/// Carries out requests on a thread of its own, and keeps connections open between them. It needs no engine.
class TransferThread {
public:
    TransferThread();
    /// Abandons what is under way.
    ~TransferThread();

    std::future<HttpResponse> start(HttpRequest request);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace qm
