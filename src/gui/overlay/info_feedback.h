#pragma once

#include <string>

#include "platform/prefs/data_folder.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

class InfoFeedbackGUI;

/// The overlay above every scene: a message box, a waiting indicator, the in-house adverts and the daily bonus. A
/// start-up scene brings it, and it stays for the whole run. Its waits count real time.
class InfoFeedback : public Component {
public:
    /// Logs an error when there is none.
    static Ref<InfoFeedback> Instance();
    /// There is an overlay, and it has its view.
    static bool isReady() { return instance && instance->checkIfFeedbackGuiLoaded(); }

    /// Creates the view, the prefab "FeedbackGUI", unless it is there. Everything below needs it.
    void init();
    bool checkIfFeedbackGuiLoaded() const { return static_cast<bool>(feedbackGUI); }

    /// The message box. An amount of 0 is left out.
    void showFeedback(const std::string& title, int goldValue, int gemValue);
    void hideFeedback();
    /// Has a message sent, once, when the box closes.
    void setReceiverOnFeedbackClose(Ref<Object> closeReceiver, std::string closeMethod);

    void showLoadingBar();
    /// Of several calls, the one that runs out first hides it.
    void showLoadingBar(float hideAfterSeconds);
    void hideLoading();

    /// Shows the indicator for `loadingTime` seconds, then sends one of two messages by whether the device was online
    /// at the call. It also tells the player when it was not.
    void checkInternetConnection(Ref<Object> answerTo, std::string internetConnectionOnMethod,
                                 std::string internetConnectionOffMethod, float loadingTime);

    void showInHouseAd_Interstitial(TexturePtr banner);
    void showInHouseAd_Banner(TexturePtr banner);
    void hideInHouseAd_Interstitial();
    void hideInHouseAd_Banner();
    void inHouseAdBannerPressed();

    void showDailyBonus(int day);

private:
    void onCreate() override;
    void onSceneLoaded() override;
    void onFrame() override;

    void tellOfDamagedSave();
    void tellOfUnsavedProgress();
    Routine hideLoadingAfter(float delay);
    Routine checkConnection(Ref<Object> answerTo, std::string onMethod, std::string offMethod, float loadingTime);

    static inline Ref<InfoFeedback> instance;
    static inline bool toldOfDamagedSave = false;
    static inline SaveProblem toldOfSaveProblem = SaveProblem::none;

    Ref<InfoFeedbackGUI> feedbackGUI;
    Ref<Object> receiver;
    std::string method;
};

}  // namespace qm
