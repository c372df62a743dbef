#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "promotion/in_house/in_house_ad_data.h"

namespace qm {

/// Runs the campaigns for our other games. It fetches their files and pictures (in_house_ad_loading.cpp), queues those
/// that suit the player (in_house_ad_queues.cpp), and shows the head of each queue when its time has come
/// (in_house_ad_controller.cpp). All its times are game time.
class InHouseAdController : public Component {
public:
    using Queue = std::vector<std::string>;

    static Ref<InHouseAdController> Instance();

    // Loading.

    /// Names in the backend's file store.
    void loadAdDataNames(const std::vector<std::string>& adDataNames);
    /// Takes in one campaign file. False when a value in it is not of its form.
    bool saveAdInfo(const Json& jsonData);
    void locateOrDownloadGraphics(int dataIndex);

    // The queues.

    /// -1 for an unknown ID.
    int getAdDataIndexFromId(const std::string& id) const;
    InHouseAdData* getAdDataFromId(const std::string& id);
    /// Judges a campaign. If it may run, it enters the queues as soon as its pictures are there.
    void processAdData(int dataIndex);
    void recheckAllData();
    void addActiveCampaign(bool isInterstitial, const std::string& id, bool placeOnEnd);
    void removeAdFromCue(const std::string& id, bool interstitial, bool banner);
    void desactivateAd(const std::string& id);
    /// Destroys the controller.
    void disableAllAds();
    static void AddObjectAtIndex(Queue& objList, const std::string& obj, int index);
    static void PutObjectBehind(Queue& objList, const std::string& behindObject, const std::string& newObject);

    // Showing.

    /// Repeats itself for as long as the device is online.
    void checkIfShouldShowAd();
    void recheckTimingConditions();
    void showInHouseAdInterstital(InHouseAdData& adData, bool clickedFromBanner);
    void showInHouseAdBanner(InHouseAdData& adData, bool clickedFromBanner);
    void closeBanner();
    void bannerClicked();
    void interstitialClicked();
    void interstitialClosed();
    void disableShowingAdsInThisScene() { adDisplayPossible = false; }
    void enableShowingAdsInThisScene() { adDisplayPossible = true; }

    /// In the scene `TEST_SCENE_NAME`, every campaign may show.
    static inline bool TEST_SCENE = true;
    static constexpr std::string_view TEST_SCENE_NAME = "TestInHouseAds";

    /// Only ever appended to, so that an index or a reference stays good.
    std::deque<InHouseAdData> inHouseAds;
    Queue activeInHouseAdsInterstitials;
    Queue activeInHouseAdsBanners;

private:
    static constexpr float adCheckPeriod = 1.5f;
    static constexpr float timeBetweenDataChecks = 60;
    static constexpr bool checkAdOnLevelLoaded = true;
    static constexpr float showInterstitialOnLeveloadedDelay = 1;
    static constexpr float showBannerOnLeveloadedDelay = 5;
    static constexpr std::string_view levelNamesWhenRecheckAdData[] = {"MainMenu", "CatCustomization", "ChooseLevel"};

    void onSceneLoaded() override;
    void onApplicationPause(bool paused) override;
    void StartInHouseAds();

    Routine loadAdDataFiles(std::vector<std::string> names);
    void loadAdData(const std::vector<std::string>& adDataUrls);
    void downloadAdInfo(const std::string& url);
    void locateOrDownload(const std::string& pictureName, int dataIndex, bool isInterstitial);
    void downloadImg(const std::string& fullUrl, const std::string& pictureName, int dataIndex, bool isInterstitial);
    void saveTextureAsReady(const std::string& pictureName, int dataIndex, bool isInterstitial);
    void saveTextureAsError(const std::string& pictureName, int dataIndex, bool isInterstitial);

    void checkIfAllGraphicsReady(int dataIndex);
    int getLastAdIndexWithHigherPriority(const Queue& queue, int priority);

    /// The head of that kind's queue, if it may show here and now.
    InHouseAdData* dueCampaign(bool isInterstitial);
    /// Shows the campaign's next picture of that kind, and records it.
    bool show(bool isInterstitial, InHouseAdData& adData, bool clickedFromBanner);
    void saveAdShown(bool isInterstitial, InHouseAdData& adData, int shownIndex, const std::string& texname,
                     bool isInterstitialFromBanner);
    void reportInterstitial(const InHouseAdData& adData, bool clicked) const;

    static inline Ref<InHouseAdController> instance;

    /// A new campaign while its file is read: it is kept only when whole.
    InHouseAdData tempAdData;

    double adDataTryDownloadTime = 0;  // real time
    double lastRecheckTime = -999;
    double timeLastLevelLoaded = 0;
    double timeLastAdShownInterstitial = -1;
    double timeLastAdShownBanner = -1;
    double nextInterstitialDisplayPossibleTime = 9999999;
    double nextBannerDisplayPossibleTime = 9999999;
    bool adDisplayPossible = true;
    bool isDisplayingInterstitial = false;
    bool isDisplayingInterstitialFromBanner = false;
    bool isDisplayingBanner = false;

    // What was shown last, also after it has closed.
    int currentlyShowingInterstitial = -1;
    int currentlyShowingBanner = -1;
    std::string currentlyShowingInterstitialTexture = "unknown";
    std::string currentlyShowingbannerTexture = "unknown";
};

}  // namespace qm
