/*
 * Advances the innermost awaited routine first, and its awaiter only once that is done.
 */
#include "platform/scene/routine.h"

namespace qm {

void Routine::resume() {
    promise_type& promise = frame.promise();
    if (promise.inner) {
        promise.inner->resume();
        if (!promise.inner->done()) return;
        promise.inner = nullptr;
    }
    frame.resume();
    // The promise stored the exception; here it reaches whoever resumed the routine.
    if (promise.failure) std::rethrow_exception(promise.failure);
}

const Wait& Routine::waitingFor() const {
    const promise_type& promise = frame.promise();
    return promise.inner ? promise.inner->waitingFor() : promise.wait;
}

}  // namespace qm
