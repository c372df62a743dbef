#pragma once

#include <functional>
#include <string>

#include "platform/core/service.h"
#include "platform/render/texture.h"
#include "platform/scene/event.h"

namespace qm {

// Stand-ins for two advert networks. Each shows one picture of the server's file store, and has no fill without it.

/// Full-screen adverts that are loaded one at a time. Its events come on a later frame.
class InterstitialNetwork : public Service<InterstitialNetwork> {
public:
    static constexpr const char* CREATIVE = "advert_interstitial.png";
    static constexpr float SECONDS = 15;

    bool isInitialized() const { return ready; }
    void initialize() { ready = true; }
    void load();
    /// Uses up the loaded advert; without one it reports a failed load.
    void show();
    void loadAndShow();

    Event<> loaded;
    Event<> failedLoading;
    Event<> opened;
    Event<> closed;

private:
    TexturePtr creative;
    bool ready = false;
    bool loading = false;
    bool showOnceLoaded = false;
};

/// Adverts that run for a while, and may be skipped.
class VideoNetwork : public Service<VideoNetwork> {
public:
    enum class Result { Failed, Skipped, Finished };

    static constexpr const char* CREATIVE = "advert_video.png";
    static constexpr float SECONDS = 8;

    bool isSupported() const { return true; }
    /// A network without fill does not come up, so that the game tries it again.
    bool isInitialized() const { return loading || creative; }
    void initialize(const std::string& gameId);
    bool isReady() const { return creative && !showing; }
    /// `onResult` is called exactly once, on a later frame.
    void show(std::function<void(Result)> onResult);

private:
    TexturePtr creative;
    bool loading = false;
    bool showing = false;
};

inline InterstitialNetwork& interstitialNetwork() {
    return InterstitialNetwork::get();
}

inline VideoNetwork& videoNetwork() {
    return VideoNetwork::get();
}

}  // namespace qm
