/*
 * Both probes fetch the same page, but the first accepts only status 200, while the second looks
 * at the error text and ignores the status.
 */
#include "backend/connection_checker.h"

#include "platform/http/http.h"

namespace qm {

void ConnectionChecker::checkConnectionResponse(std::function<void(bool)> answer) {
    http().send({.url = URL, .timeoutSeconds = 1},
                [answer = std::move(answer)](const HttpResponse& page) { answer(page.status == 200); });
}

void ConnectionChecker::hasConnection(std::function<void(bool)> answer) {
    http().send({.url = URL}, [answer = std::move(answer)](const HttpResponse& page) { answer(page.error.empty()); });
}

}  // namespace qm
