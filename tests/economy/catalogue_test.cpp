#include <gtest/gtest.h>

#include "character/stats/character_stats.h"
#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "economy/customization/character_stats_controller.h"
#include "economy/dressing/stuff_initializer.h"
#include "platform/widgets/sprite.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using StuffType = PrefsKeys::StuffType;

class Catalogue : public testing::Test {
protected:
    Catalogue() {
        sandbox.definePrefabs(R"(
test_cap: {tag: cap}
test_crown: {tag: crown}
test_boots:
  ShoesList: {frontLeft: A, frontRight: B, backLeft: C, backRight: D}
  children: [{name: A}, {name: B}, {name: C}, {name: D}]
)");
        sandbox.load(R"(
- name: MainCharactersSingleton
  MainCharacters:
    characters:
      - {characterPrefab: dog, prefsParams: {number: 0, id: first}, stats: &legs {RUN_SPEED: 3, JUMP_SPEED: 4}}
      - {characterPrefab: dog, prefsParams: 1, hatScale: 2, shoesScale: 3, stats: {<<: *legs, RUN_SPEED: 30}}
- name: StuffSingleton
  StuffSingleton:
    hats: [{Prefab: test_cap}, {Prefab: test_crown, CenterPoint: [[0, 0.1, 0]], prefsParams: {id: crown}}]
    shoes: [{Prefab: test_boots}]
    HATS_notVissibleByDefault: [1]
)");
    }

    MainCharacters& dogs() { return *MainCharacters::Instance(); }
    StuffSingleton& stuff() { return *StuffSingleton::Instance(); }

    Sandbox sandbox;
};

TEST_F(Catalogue, ClampsWhatIsSetButNotWhatIsAuthored) {
    CharacterData& dog = dogs().character(1);
    EXPECT_EQ(dog.stats->RUN_SPEED, 30);
    EXPECT_EQ(dog.stats->JUMP_SPEED, 4);
    dog.stats->set_RUN_SPEED(25);
    dog.attackStats->setForce(10);
    dog.setGold(2000000);
    dog.setMass(0);
    EXPECT_EQ(dog.stats->RUN_SPEED, 20);
    EXPECT_EQ(dog.attackStats->force, 50);
    EXPECT_EQ(dog.gold, 990000);
    EXPECT_EQ(dog.mass, 1);
    EXPECT_EQ(dogs().character(0).stats->RUN_SPEED, 3);
}

TEST_F(Catalogue, AStoredDogOutsideItIsTheFirst) {
    for (const auto& [stored, number] : {std::pair{1, 1}, {2, 0}, {-1, 0}}) {
        PrefsKeys::setSelectedStuff(StuffType::Character, stored);
        EXPECT_EQ(dogs().selectedCharacter().prefsParams.number, number);
    }
}

TEST_F(Catalogue, StoredStateComesBackAndIdsStay) {
    dogs().characters[0].prefsParams.unlocked = true;
    dogs().saveCharacters();
    dogs().characters[0].prefsParams.unlocked = false;
    dogs().loadDataFromPrefs();
    stuff().loadDataFromPrefs();
    EXPECT_TRUE(dogs().characters[0].prefsParams.unlocked);
    EXPECT_EQ(dogs().characters[0].prefsParams.id, "first");
    EXPECT_EQ(stuff().hats[1].prefsParams.id, "crown");
}

TEST_F(Catalogue, AHiddenAccessoryShowsOnceItIsUnlocked) {
    stuff().loadDataFromPrefs();
    EXPECT_TRUE(stuff().hats[0].prefsParams.visible);
    EXPECT_FALSE(stuff().hats[1].prefsParams.visible);
    PrefsKeys::saveStuffKey(StuffType::Hat, 1, PrefsKeys::StuffKey::Unlocked, true);
    stuff().loadDataFromPrefs();
    EXPECT_TRUE(PrefsKeys::getStuffParam(StuffType::Hat, 1, PrefsKeys::StuffKey::Visible));
}

TEST_F(Catalogue, DressingReplacesPiecesAndSizesThemForTheirDog) {
    CharacterStats& dog = *sandbox.load("- prefab: dog")->get<CharacterStats>();
    StuffInitializer& dresser = *sandbox.load("- StuffInitializer: {}")->get<StuffInitializer>();
    dresser.setPlayer(dog);
    PrefsKeys::setSelectedStuff(StuffType::Hat, 0);
    PrefsKeys::setSelectedStuff(StuffType::Shoes, 0);
    dresser.initializeStuff();
    dresser.initializeStuff();
    dresser.initializeStaffWithNumber(1, -1, 99, 1, 0);
    dresser.initializeHat(-1);
    sandbox.frames();

    ASSERT_EQ(dog.hatGrip->childCount(), 1);
    const Object& hat = dog.hatGrip->child(0);
    EXPECT_EQ(hat.tag(), "crown");
    EXPECT_EQ(hat.localScale(), Vec3(2));
    EXPECT_EQ(hat.localPosition(), Vec3(0, -0.1f, 0));
    EXPECT_EQ(dog.glassesGrip->childCount(), 0);
    ASSERT_EQ(dog.shoesBackRight->childCount(), 1);
    EXPECT_EQ(dog.shoesBackRight->child(0).localScale(), Vec3(-3, 3, 3));
    EXPECT_FALSE(Object::find("test_boots"));
}

TEST(StatBars, ScaleEachNumberAndNeverRunEmptyOrOver) {
    Sandbox box;
    box.load(R"(
- Canvas: {}
  children:
    - name: Bars
      CharacterStatsController: {PowerStats: Power, JumpStats: Jump, SpeedStats: Speed}
      children:
        - {name: Power, Sprite: {sprite: solid, size: 10}}
        - {name: Jump, Sprite: {sprite: solid, size: 10}}
        - {name: Speed, Sprite: {sprite: solid, size: 10}}
)");
    struct Case {
        float force, mass, jump, run;
        float power, leap, speed;
    };
    // Power grows with the square root of force times mass; past 0.4 a jump's extra speed counts a quarter.
    for (const Case& c : {Case{500, 5, 5, 1.5f, 0.0625f, 0.7333f, 0.05f}, Case{405, 5, 4.2f, 12, 0.05f, 0.2667f, 1},
                          Case{625, 100, 4.4f, 3.6f, 0.5625f, 0.5333f, 0.2f}, Case{0, 0, 3, 20, 0.05f, 0.05f, 1}}) {
        CharacterData dog;
        dog.attackStats->force = c.force;
        dog.mass = c.mass;
        dog.stats->JUMP_SPEED = c.jump;
        dog.stats->RUN_SPEED = c.run;
        componentOn<CharacterStatsController>("Bars").setStatsFromCharacter(dog);
        EXPECT_NEAR(componentOn<Sprite>("Power").fillAmount(), c.power, 1e-4) << c.force << " x " << c.mass;
        EXPECT_NEAR(componentOn<Sprite>("Jump").fillAmount(), c.leap, 1e-4) << c.jump;
        EXPECT_NEAR(componentOn<Sprite>("Speed").fillAmount(), c.speed, 1e-4) << c.run;
    }
}

}  // namespace
}  // namespace qm
