#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The links that the game opens or shares. They use the reserved example.org until the game has pages.
class GlobalURLs {
public:
    static inline const std::string TWITTER_PAGE = "https://example.org/quillmoss/news";
    static inline const std::string FACEBOOK_PAGE = "https://example.org/quillmoss/community";
    static constexpr std::string_view FACEBOOK_PAGE_ID = "0";
    static inline const std::string PROMO_SCREEN_LINK = "https://example.org/quillmoss/promo.png";
    static inline const std::string RECORD_SCREEN_LINK = PROMO_SCREEN_LINK;
    static inline const std::string IOS_GAME_LINK = "https://example.org/quillmoss/get/ios";
    static inline const std::string ANDROID_GAME_LINK = "https://example.org/quillmoss/get/android";
    static inline const std::string FULL_GAME_LINK = IOS_GAME_LINK;

    // The remote configuration may overwrite these.
    static inline std::string OTHER_GAMES_LINK = "https://example.org/quillmoss/more-games/ios";
    static inline std::string OTHER_GAMES_LINK_GP = "https://example.org/quillmoss/more-games/android";

    static const std::string& getGameLinkWithPlatform() { return ANDROID_GAME_LINK; }
    static const std::string& getOtherGamesLinkWithPlatform() { return OTHER_GAMES_LINK_GP; }
};

}  // namespace qm
