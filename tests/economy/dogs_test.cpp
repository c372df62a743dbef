// The shipped catalogues.

#include <gtest/gtest.h>

#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "platform/physics/body.h"
#include "support/input_feed.h"
#include "support/level_visit.h"
#include "support/separate_run.h"

namespace qm {
namespace {

using StuffType = PrefsKeys::StuffType;

constexpr int DOG_COUNT = 22;

TEST(ShippedCatalogues, EverythingCanBeBoughtOrWon) {
    CatalogueSandbox game;
    game.load("- prefab: dog_catalogue\n- prefab: accessory_catalogue");
    StuffSingleton::Instance()->loadDataFromPrefs();
    const auto isReward = [&](StuffType type, int number) {
        return std::ranges::any_of(game.levels().levels, [&](const LevelData& level) {
            return std::ranges::any_of(level.rewards, [&](const RewardData& reward) {
                return reward.type == RewardData::RewardType::Stuff && reward.stuffType == type &&
                       reward.stuffIndex == number;
            });
        });
    };
    const std::vector<CharacterData>& dogs = MainCharacters::Instance()->characters;
    ASSERT_EQ(dogs.size(), DOG_COUNT);
    for (int number = 1; number < DOG_COUNT; ++number) {
        const CharacterData& dog = dogs[number];
        EXPECT_NE(dog.gold > 0, dog.gems > 0) << dog.displayName;
        EXPECT_TRUE(dog.prefsParams.visible || isReward(StuffType::Character, number)) << dog.displayName;
    }
    for (const StuffType type : {StuffType::Hat, StuffType::Collar, StuffType::Glasses, StuffType::Shoes}) {
        for (const StuffData& item : StuffSingleton::Instance()->itemsOf(type)) {
            const bool isSold = item.prefsParams.visible && item.price().amount > 0;
            EXPECT_NE(isSold, isReward(type, item.prefsParams.number)) << item.displayName;
        }
    }
}

TEST(ShippedCatalogues, EveryDogSwipesJumpsRunsAndStopsByItsNumbers) {
    for (int number = 0; number < DOG_COUNT; ++number) {
        separateRun([&] {
            LevelVisit game;
            PrefsKeys::setSelectedStuff(StuffType::Character, number);
            game.enter("House_0_0");
            game.wait(2s);
            const CharacterData& data = MainCharacters::Instance()->character(number);
            SCOPED_TRACE(data.displayName);
            Object& dog = *Object::findWithTag("Player");
            const Body& body = *dog.get<Body>();

            const float floor = dog.position().y;
            float top = floor;
            game.press(Key::Space);
            for (int frame = 0; frame < 100; ++frame) {
                game.frames();
                top = std::max(top, dog.position().y);
            }
            EXPECT_NEAR(top - floor, data.stats->JUMP_SPEED * data.stats->JUMP_SPEED / 19.62f, 0.12f);

            const Ref<Object> crate = game.load("- {layer: Props, Body: 2, BoxCollider: {size: [0.4, 0.4, 0.4]}}");
            const Vec3 place = dog.position() + dog.forward() * (data.attackStats->range + 0.15f) + UP * 0.21f;
            crate->setPosition(place);
            game.wait(0.3).press(Key::F).wait(0.5);
            EXPECT_GT(glm::distance(crate->position(), place), 0.8f);
            crate->destroy();

            dog.setEulerAngles({0, 180, 0});  // away from the challenge spot
            feed::keyDown(Key::W);
            game.wait(1.2);
            EXPECT_NEAR(glm::length(body.velocity()), data.stats->RUN_SPEED, data.stats->RUN_SPEED * 0.05f);
            feed::keyUp(Key::W);
            const Vec3 released = dog.position();
            game.wait(1s);
            EXPECT_LT(glm::length(body.velocity()), 0.05f);
            EXPECT_LT(glm::distance(dog.position(), released), data.stats->RUN_SPEED * 0.35f);
        });
    }
}

}  // namespace
}  // namespace qm
