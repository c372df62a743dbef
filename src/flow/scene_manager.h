#pragma once

namespace qm {

/// The names of the scenes that are not levels.
class SceneManager {
public:
    static constexpr const char* preSplashScreen = "SplashScreenOnlyLoading";
    static constexpr const char* assetBundleLoader = "AssetBundleLoading";
    static constexpr const char* splashScreen = "Splashscreen";
    static constexpr const char* backendConnector = "Connect";
    static constexpr const char* secondSplashScreen = "SecondSplashscreen";
    static constexpr const char* mainMenu = "MainMenu";
    static constexpr const char* loading = "Loading";
    static constexpr const char* catCustomization = "CatCustomization";
    static constexpr const char* chooseLevel3D = "ChooseLevel3D";
    static constexpr const char* chooseLevel = "ChooseLevel";
    static constexpr const char* settings = "Settings";
    static constexpr const char* multiplayerGameSelect = "MultiplayerSelection";
    static constexpr const char* logoutHandler = "LogoutHandler";

    /// The game needs no content pack to start, so this never loads one.
    static bool LoadBundleLoaderIfRequired() { return false; }
};

}  // namespace qm
