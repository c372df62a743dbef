/*
 * Keeps click and display counts and a last index for each pair of campaign and advert kind, plus
 * one priority for each game. campaignKey builds the common start of the text and each accessor
 * appends the name of its value; priorityKey serves the game-wide entry. The add methods raise a
 * stored count by one, while the setters replace it.
 */
#pragma once

#include "state/stored_key.h"

namespace qm {

/// The counters of the in-house campaigns, kept apart for banners and interstitials.
class PrefsKeysInHouseAds {
public:
    static int getAdClickedCnt(const std::string& ID, bool isInterstitial) {
        return IntKey{campaignKey(ID, isInterstitial) + clicked}.get();
    }
    static void setAdClickedCnt(const std::string& ID, int value, bool isInterstitial) {
        IntKey{campaignKey(ID, isInterstitial) + clicked}.set(value);
    }
    static void addAdClickedCnt(const std::string& ID, bool isInterstitial) {
        IntKey{campaignKey(ID, isInterstitial) + clicked}.add(1);
    }

    static int getAdDisplayedCnt(const std::string& ID, bool isInterstitial) {
        return IntKey{campaignKey(ID, isInterstitial) + displayed}.get();
    }
    static void setAdDisplayedCnt(const std::string& ID, int value, bool isInterstitial) {
        IntKey{campaignKey(ID, isInterstitial) + displayed}.set(value);
    }
    static void addAdDisplayedCnt(const std::string& ID, bool isInterstitial) {
        IntKey{campaignKey(ID, isInterstitial) + displayed}.add(1);
    }

    static int getLastShownIndex(const std::string& ID, bool isInterstitial) {
        // -1 tells "nothing stored" apart from index 0.
        return IntKey{campaignKey(ID, isInterstitial) + lastShownIndex}.get(-1);
    }
    static void setLastShownIndex(const std::string& ID, int value, bool isInterstitial) {
        IntKey{campaignKey(ID, isInterstitial) + lastShownIndex}.set(value);
    }

    /// The best, that is the lowest, priority among a game's clicked campaigns.
    static int getHighestPriorityClicked(const std::string& gameName) {
        return IntKey{priorityKey(gameName)}.get(NOTHING_CLICKED);
    }
    static void setHighestPriorityClicked(const std::string& gameName, int value) {
        IntKey{priorityKey(gameName)}.set(value);
    }
    static void setHighestPriorityClickedIfPossible(const std::string& gameName, int value) {
        // Keeps the lower number. With 5 stored, 3 replaces it and 8 leaves 5; with nothing
        // stored, 3 wins against 999999. setHighestPriorityClicked, in contrast, overwrites
        // without comparing.
        setHighestPriorityClicked(gameName, std::min(value, getHighestPriorityClicked(gameName)));
    }

private:
    // Must stay above the priorities in use, since the first click is compared with it through
    // std::min.
    static constexpr int NOTHING_CLICKED = 999999;
    static constexpr const char* baseKey = "inHouse_";
    static constexpr const char* banner = "banner";
    static constexpr const char* interstitial = "interstitial";
    static constexpr const char* clicked = "clickedCnt";
    static constexpr const char* displayed = "displayedCnt";
    static constexpr const char* lastShownIndex = "lastIndex";
    static constexpr const char* highestPriorityClicked = "highestClickedPriority";

    // For ID "abc" and a banner the start is "inHouse_abcbanner", and its clicks are counted under
    // "inHouse_abcbannerclickedCnt".
    static std::string campaignKey(const std::string& ID, bool isInterstitial) {
        return baseKey + ID + (isInterstitial ? interstitial : banner);
    }
    static std::string priorityKey(const std::string& gameName) {
        // The parentheses make the first + join a C string to a std::string; two C strings cannot
        // be added.
        return baseKey + (highestPriorityClicked + gameName);
    }
};

}  // namespace qm
