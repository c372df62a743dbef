/*
 * Checks the lines sent for stars and purchases. The fixture adds two dogs and gives the home
 * level a history of failed challenges, and both show up in the expected lines: the selected dog
 * supplies name and strength for stars, and a purchase after failures adds a line about the level
 * played before. Dogs are addressed by index, so the order in which they are added matters: Rex is
 * 0 and Bo is 1.
 */
#include "analytics/reporting_fixture.h"
#include "economy/catalogue/main_characters.h"

namespace qm {
namespace {

using Hub = AnalyticsController;

/// Two dogs, of strength 12.75 and 40; the home's reward is the garden, and it has been failed three times.
class PurchaseReports : public ReportingTest {
protected:
    PurchaseReports() {
        turnOnUserSwitches();
        // The strengths fit speed times the square root of force at mass 1: 4.25 * 3 = 12.75 and
        // 10 * 4 = 40.
        addDog("Rex", 4.25f, 9);
        addDog("Bo", 10, 16).gold = 800;
        // Five finished challenges less the two at the last new star leave three, the 0003 in the
        // purchase lines.
        home().levelPrefs = {.timeChallengesFinished = 5, .lastNewStarAchievedTCFinished = 2};
        home().rewards = {readValue<RewardData>(
            Node::parse("{type: Level, levelParams: Garden_0_0, starsToUnlock: 1}", "reward.yaml"))};
        // Purchases look up the level played before, so without this they could not name
        // House_0_0.
        PrefsKeys::setLevelPreviousPlayed(HOME);
    }

    static CharacterData& addDog(const std::string& name, float speed, float force) {
        CharacterData& dog = MainCharacters::Instance()->characters.emplace_back();
        dog.displayName = name;
        dog.mass = 1;
        dog.stats->RUN_SPEED = speed;
        dog.attackStats->force = force;
        return dog;
    }

    static LevelData& home() { return Levels::Instance()->getLevelData(HOME); }
};

TEST_F(PurchaseReports, StarsNameTheSelectedDog) {
    // Index 2 is past the last dog: the name becomes "unknown" and the strength falls back to the
    // first dog, whose 12.75 is sent as 12. Zero stars send just the engine line, and four send
    // nothing.
    expectReports({
        {[] { PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, 1); }, {}},
        {[] { Hub::reportStarsAchieved("L", 2, 6); },
         {"web 2StarsAchievedFirstTime|L|firstTimeStars|6",
          R"(engine StarsAchievedFirstTime level="L" stars=2 attempts=6 character="Bo" appVersion="1200_" )"
          R"(firstAppVersion="1000_")"}},
        {[] { Hub::reportStarsAttempt("L", 1, 1234, true); },
         {"web StarsAttempts1|L|1234_success|40", "web StarsAttempts1|L|1234_attempt|40"}},
        {[] { PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, 2); }, {}},
        {[] { Hub::reportStarsAchieved("L", 0, 6); },
         {R"(engine StarsAchievedFirstTime level="L" stars=0 attempts=6 character="unknown" )"
          R"(appVersion="1200_" firstAppVersion="1000_")"}},
        {[] { Hub::reportStarsAchieved("L", 4, 6); }, {}},
        {[] { Hub::reportStarsAttempt("L", 0, 7, false); },
         {"web StarsAttempts0|L|0007_failure|12", "web StarsAttempts0|L|0007_attempt|12"}},
    });
}

TEST_F(PurchaseReports, ABuyAfterFailingNamesTheLevel) {
    // The failure line for a dog carries the strength of the one bought, 40 for Bo. The one for a
    // level carries 1 and goes out before the purchase itself.
    expectReports({
        {[] { Hub::reportBuyCat("character", 1); },
         {R"(engine ItemPurchased category="character" name="Bo" totalTimePlayed=90.7 appVersion="1200_" )"
          R"(firstAppVersion="1000_")",
          "game resource|Sink|Gold|800.0|character|Bo", "game design|BuyItem:character:Bo",
          "web buyItem|character|Bo|1", "web StarsAttempts0|House_0_0|Z_0003_failure_buy_cat|40"}},
        {[] { Hub::reportBuyLevel("level", GARDEN); },
         {"web StarsAttempts0|House_0_0|Z_0003_failure_buy_Level|1",
          R"(engine ItemPurchased category="level" name="Garden_0_0" totalTimePlayed=90.7 appVersion="1200_" )"
          R"(firstAppVersion="1000_")",
          "game resource|Sink|Gems|5.0|level|Garden_0_0", "game design|BuyItem:level:Garden_0_0",
          "web buyItem|level|Garden_0_0|1"}},
    });

    // One star is what the garden's reward asks for, so buying that level no longer counts as a
    // way around failing. Buying Rex still does, now under StarsAttempts1, with 12.75 rounded to
    // 13.
    home().levelPrefs.stars = 1;
    Hub::reportBuyLevel("level", GARDEN);
    Hub::reportBuyCat("character", 0);
    EXPECT_EQ(reports.take("web Stars"), Reports{"web StarsAttempts1|House_0_0|Z_0003_failure_buy_cat|13"});
}

}  // namespace
}  // namespace qm
