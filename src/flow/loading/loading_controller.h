#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace qm {

class AudioListener;
class LoadingBar;
struct SceneLoad;

/// The loading screen in front of every level. It gives an advert its turn, but never waits for one beyond a time-out.
class LoadingController : public Component {
public:
    static void describe(Type<LoadingController>& type);
    /// Empty outside a loading scene.
    static Ref<LoadingController> Instance() { return instance; }

    /// Only the first call counts.
    void startLoadingLevel();

    // From the advert service.

    /// The advert ended, failed or was not shown.
    void adsFeedBack() { startLoadingLevel(); }
    void adsFeedbackAdmobPressed();
    void adsFeedbackAdmobClosed();

    // After an additive load the screen stays over the level until one of these.

    void hideLoading();
    void hideLoadingForce();

    /// Loads a scene: in developer mode it only waits a frame.
    Routine LoadALevel(std::string scene);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void startDelayed();
    void finishLoad();
    void dropListener();
    void notificationFromAnimation();

    static inline Ref<LoadingController> instance;

    bool DEBUG = false;                 // loads nothing, and fills the bar over five seconds
    bool waitForDestroySignal = false;  // after an additive load, stays until it is dismissed
    bool loadAdditive = false;
    Ref<Object> root;
    Ref<AudioListener> listener;
    float tiemoutTime = 5;  // real seconds from creation
    float timeoutAdsPressed = 21;

    Ref<LoadingBar> progress;
    std::shared_ptr<const SceneLoad> async;
    std::string levelName;
    float progressValue = 0;
    bool notificationSend = false;
    bool isLevelLoading = false;
    double realT = 0;
};

}  // namespace qm
