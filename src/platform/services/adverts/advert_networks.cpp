/*
 * Shows full-screen adverts from pictures that it downloads. Both networks fetch through
 * `fetchCreative`, keep the texture in `creative` and hand it to `AdvertView`. An interstitial
 * gives its picture up when shown and must load again, while the video keeps its own for further
 * shows.
 */
#include "platform/services/adverts/advert_networks.h"

#include <utility>

#include "platform/cloud/wire/protocol.h"
#include "platform/http/http.h"
#include "platform/scene/runtime.h"
#include "platform/services/adverts/advert_view.h"
#include "platform/services/downloaded.h"

namespace qm {
namespace {

/// Answers null for no fill.
void fetchCreative(const char* name, std::function<void(TexturePtr)> answer) {
    const std::string url = http().serverUrl(std::string(cloudwire::FILES_PATH) + name);
    http().send({.url = url}, [answer = std::move(answer)](const HttpResponse& response) {
        // A failed request and a body that does not decode both end as null.
        std::optional<Picture> picture = response.error.empty() ? decodePicture(response.body) : std::nullopt;
        answer(picture ? Texture::create(std::move(*picture), {.mipmaps = true}) : nullptr);
    });
}

}  // namespace

void InterstitialNetwork::load() {
    // A call during a fetch returns at once; the fetch under way answers for both.
    if (std::exchange(loading, true)) return;
    fetchCreative(CREATIVE, [this](TexturePtr fetched) {
        loading = false;
        creative = std::move(fetched);
        (creative ? loaded : failedLoading)();
        // The flag is cleared on failure too, so a later plain `load` does not show. `creative` is
        // tested again because a `loaded` handler may have used it up.
        if (std::exchange(showOnceLoaded, false) && creative) show();
    });
}

void InterstitialNetwork::show() {
    if (!creative) return runtime().post([this] { failedLoading(); });
    AdvertView::show(std::exchange(creative, nullptr), SECONDS, [this](bool) { closed(); });
    runtime().post([this] { opened(); });
}

void InterstitialNetwork::loadAndShow() {
    showOnceLoaded = true;
    load();
}

void VideoNetwork::initialize(const std::string&) {
    loading = true;
    fetchCreative(CREATIVE, [this](TexturePtr fetched) {
        loading = false;
        creative = std::move(fetched);
    });
}

void VideoNetwork::show(std::function<void(Result)> onResult) {
    if (!isReady()) return runtime().post(std::bind_front(std::move(onResult), Result::Failed));
    showing = true;
    AdvertView::show(creative, SECONDS, [this, onResult = std::move(onResult)](bool ranOut) {
        // Cleared before the callback, which may then start the next show.
        showing = false;
        onResult(ranOut ? Result::Finished : Result::Skipped);
    });
}

}  // namespace qm
