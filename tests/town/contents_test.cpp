/*
 * Checks what the levels hold: kinds of interaction, achievements, star thresholds, points, props,
 * combos and saved ids. The two tests look at the game as a whole, while the functions outside the
 * unnamed namespace each judge one level that they are given. Points are summed in a running
 * level; the other checks of a scene read it as authored, with the playthrough at the menu.
 * Several fields are looked up by a name in a string, so the compiler does not notice when one of
 * them is renamed.
 */
#include <set>

#include "economy/achievements_controller.h"
#include "economy/catalogue/stuff_singleton.h"
#include "flow/levels/levels.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/combo.h"
#include "flow/scoring/points.h"
#include "flow/tips/tip_invoke.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model_instance.h"
#include "town/town.h"
#include "world/interactions/interaction.h"
#include "world/npc/npc_ai.h"
#include "world/npc/scripting/die_on_collision.h"
#include "world/pickups/random_spawner.h"
#include "world/triggers/custom_trigger.h"

namespace qm {
namespace {

using Kind = InteractionController::InteractionType;
using Deed = AchievementsController::AchievementId;

/// Its reward, and what one chain of its cheapest props pays beyond their own points.
int bonusOf(Combo& combo) {
    std::vector<int> hits;
    for (const Ref<Points>& prop : combo.object().getAllInChildren<Points>()) hits.push_back(prop->PointsForMess);
    // Cheapest first, so that the smallest points meet the largest factors below and the sum is
    // the least that a full chain can pay.
    std::ranges::sort(hits);
    int bonus = fieldOf(combo, "pointsReward").as<int>();
    // Counts only the extra, as `pointsInTheLevel` adds each prop's own points already. For four
    // required items and props of 10, 20, 30, 40 and 50 points, it adds 10 * 3 + 20 * 2 + 30 * 1 +
    // 40 * 0 = 100 to the reward, and the fifth prop plays no part. A combo without such props
    // pays its reward alone.
    for (int hit = 0; hit < std::min<int>(combo.requiredItems, hits.size()); ++hit) {
        bonus += hits[hit] * (combo.requiredItems - 1 - hit);
    }
    return bonus;
}

/// Before the multiplier, and without what quests and endless toys give.
int pointsInTheLevel() {
    int points = 0;
    for (const Ref<Points>& prop : Object::findAll<Points>()) points += prop->PointsForMess;
    for (const Ref<Combo>& combo : Object::findAll<Combo>()) points += bonusOf(*combo);
    for (const Ref<Interaction>& spot : Object::findAll<Interaction>()) {
        // A spot with no points for completion is left out altogether, its partial points too.
        if (spot->pointsForCompletion > 0) points += spot->pointsForCompletion + spot->partialPoints;
    }
    for (const auto& trigger : Object::findAll<CustomTrigger>()) points += fieldOf(*trigger, "points").as<int>();
    for (const auto& animal : Object::findAll<DieOnCollision>()) points += fieldOf(*animal, "points").as<int>();
    return points;
}

TEST(Town, HasEveryKindOfInteractionAndEveryDeed) {
    const Playthrough game = Playthrough::atMenu();
    std::set<Kind> kinds;
    std::set<Deed> deeds;
    for (const ShippedLevel& level : dayLevels()) {
        // Declared after the playthrough, and so gone before it.
        AuthoredScene scene(level.scene);
        for (const Ref<Interaction>& spot : scene.all<Interaction>()) kinds.insert(spot->type);
        for (const Ref<Component>& component : scene.all()) {
            // Asked of every component, whatever its type, so a new kind of component that earns
            // achievements is covered without a change here.
            if (!fieldOf(*component, "triggerAchievement").as<bool>()) continue;
            deeds.insert(fieldOf(*component, "achievementId").as<Deed>());
        }
    }
    // Walks the enumerators by number, from 0 to `climb` and then from `EatTheMeal` to
    // `ShepherdsDog`, both ends included. A value added after the last one is not checked until
    // the bound moves.
    for (int kind = 0; kind <= int(Kind::climb); ++kind) {
        EXPECT_TRUE(kinds.contains(Kind(kind))) << "no scene has an interaction of the type " << enumName(Kind(kind));
    }
    for (int deed = int(Deed::EatTheMeal); deed <= int(Deed::ShepherdsDog); ++deed) {
        EXPECT_TRUE(deeds.contains(Deed(deed))) << "nothing earns the achievement " << enumName(Deed(deed));
    }
}

TEST(Town, HasTheLevelsAndAccessoriesThatItsPlanPromises) {
    const Playthrough game = Playthrough::atMenu();
    struct Row {
        std::string level, scene;
        int oneStar, twoStars, threeStars;
    };
    // In the order that they open, the street aside.
    const std::vector<Row> plan{
        {"House_0_0", "Home", 1, 5000, 8000},
        {"Garden_0_0", "BackGarden", 4000, 8000, 12000},
        {"House_1_0", "Shop", 8000, 14000, 25000},
        {"Garden_2_0", "PoolParty", 20000, 35000, 55000},
        {"Garden_3_0", "Farm", 35000, 55000, 75000},
        {"Garden_4_0", "Fair", 50000, 65000, 100000},
        {"Map_0_0", "Street", 10000, 20000, 30000},
        {"House_1000_0", "Home", 50000, 58000, 65000},
        {"Garden_1000_0", "BackGarden", 55000, 60000, 65000},
        {"House_1001_0", "Shop", 75000, 90000, 110000},
        {"Garden_1002_0", "PoolParty", 110000, 125000, 140000},
        {"Garden_1003_0", "Farm", 140000, 160000, 180000},
        {"Garden_1004_0", "Fair", 160000, 200000, 240000},
    };
    const std::vector<LevelData>& levels = Levels::Instance()->levels;
    // Stops here when the counts differ, because the loop indexes both lists alike.
    ASSERT_EQ(levels.size(), plan.size());
    for (std::size_t index = 0; index < plan.size(); ++index) {
        const Row& row = plan[index];
        const LevelData& level = levels[index];
        EXPECT_EQ(level.levelParams.makeString(), row.level);
        EXPECT_EQ(level.sceneName, row.scene) << row.level;
        // Compared as one tuple, so that a failure shows all three thresholds together.
        EXPECT_EQ(std::tuple(level.pointsOneStar, level.pointsTwoStar, level.pointsThreeStar),
                  std::tuple(row.oneStar, row.twoStars, row.threeStars))
            << row.level << "'s stars";
    }

    const StuffSingleton& stuff = *StuffSingleton::Instance();
    // The hats are found by position, so at least eight must exist before 5 and 7 are read. Moving
    // a hat within the catalogue breaks the two checks below.
    ASSERT_GE(stuff.hats.size(), 8);
    EXPECT_THAT(stuff.hats[5].displayName, testing::HasSubstr("Pirate")) << "the pirate's hat earns its achievement";
    EXPECT_THAT(stuff.hats[7].displayName, testing::HasSubstr("Punk")) << "the punk's hat earns its achievement";
    EXPECT_GE(stuff.glasses.size(), 4);
    EXPECT_EQ(std::ranges::count(stuff.glasses, "SwAg", &StuffData::displayName), 1);
    EXPECT_GE(stuff.collars.size(), 4);
    EXPECT_GE(stuff.shoes.size(), 3);
}

}  // namespace

void holdsHalfAsMuchAgainAsThreeStarsTake(const ShippedLevel& shipped) {
    const Playthrough game = Playthrough::inLevel(shipped.name);
    const LevelData& level = Levels::Instance()->getActiveLevelData();
    fmt::print("holds {} points before the multiplier\n", pointsInTheLevel());
    // The thresholds apply after the multiplier, so they are divided by it. For three stars at
    // 8000 and a multiplier of 10, the level must hold 1.5 * 8000 / 10 = 1200 points.
    EXPECT_GE(pointsInTheLevel(), ceilToInt(1.5 * level.pointsThreeStar / level.pointMultiplier))
        << "points before the multiplier: add props, or raise the multiplier";
}

void isFullyFurnished(const ShippedLevel& level) {
    const Playthrough game = Playthrough::atMenu();
    AuthoredScene scene(level.scene);

    // Holds each model once, so that 120 copies of one cup count as a single kind. Props without a
    // model are passed over, and a model that is switched off still counts.
    std::set<ModelPtr> kinds;
    for (const Ref<Points>& prop : scene.all<Points>()) {
        if (const auto model = prop->object().getInChildren<ModelInstance>(Inactive::Include)) {
            kinds.insert(model->model());
        }
    }
    const auto isSpot = [](const Ref<Interaction>& spot) {
        // The `start` type and spots without a collider beside them do not count towards the four.
        return spot->type != Kind::start && spot->sibling<Collider>();
    };
    EXPECT_GE(scene.all<Points>().size(), 120) << "scoring props";
    EXPECT_GE(kinds.size(), 20) << "different models among the scoring props";
    EXPECT_GE(scene.all<Combo>().size(), 6) << "combos";
    EXPECT_GE(std::ranges::count_if(scene.all<Interaction>(), isSpot), 4) << "interaction spots with a trigger";
    EXPECT_GE(scene.all<RandomSpawner>().size(), 1) << "coin or treasure spawners";
    EXPECT_GE(scene.all<TipInvoke>().size(), 1) << "tips";
    EXPECT_GE(scene.all<NPC_AI>().size(), 1) << "people or animals";
    EXPECT_GE(scene.all<TimeChallengeActivator>().size(), 1) << "a challenge_spot";
    EXPECT_GE(std::ranges::count(scene.objects(), "Viewpoint", &Object::tag), 2) << "viewpoints for the tour";
}

void hasPropsOfAFairWeightAndCombosThatCanBeCompleted(const ShippedLevel& level) {
    const Playthrough game = Playthrough::atMenu();
    AuthoredScene scene(level.scene);

    // A few balloons and tables may be lighter or heavier.
    std::string misfits;
    int count = 0;
    for (const Ref<Points>& prop : scene.all<Points>()) {
        const Ref<Body> body = prop->sibling<Body>();
        // Only props with a body under gravity are weighed, and both limits are allowed: 0.25 kg
        // and 10 kg pass.
        if (!body || !body->usesGravity() || (body->mass() >= 0.25f && body->mass() <= 10)) continue;
        misfits += fmt::format("\n{} weighs {} kg", whereIs(prop->object()), body->mass());
        ++count;
    }
    // Allows one misfit in twenty. Of 120 props six may be off, as 6 * 20 is 120, but a seventh
    // fails.
    EXPECT_LE(count * 20, scene.all<Points>().size()) << "props should weigh 0.25 to 10 kg:" << misfits;

    for (const Ref<Combo>& combo : scene.all<Combo>()) {
        // Includes inactive props, so those that appear only later in play count as well.
        const auto members = combo->object().getAllInChildren<Points>(Inactive::Include);
        if (members.empty()) continue;  // it counts animals, or messages
        const auto counts = [&](const Ref<Points>& prop) {
            const Ref<Object> parent = prop->object().parent();
            // A cup on a shelf under the combo counts; a cup on a tray on that shelf is one level
            // too deep.
            return parent == combo->object() || parent->parent() == combo->object();
        };
        EXPECT_GE(std::ranges::count_if(members, counts), combo->requiredItems)
            << "the combo " << combo->id() << " asks for more hits than it has children and grandchildren";
    }
}

void remembersEachThingUnderAnIdOfItsOwn(const ShippedLevel& level) {
    const Playthrough game = Playthrough::atMenu();
    AuthoredScene scene(level.scene);
    std::map<std::string, Ref<Component>> owners;
    for (const Ref<Component>& component : scene.all()) {
        const Ref<Combo> combo = component.as<Combo>();
        // A combo always needs an id of its own, while other components need one only if a flag
        // says that they are saved.
        const bool isStored =
            combo || fieldOf(*component, "saveToPrefs").as<bool>() || fieldOf(*component, "saveInPrefs").as<bool>();
        const Value id = fieldOf(*component, combo ? "comboID" : "prefsID");
        // A component with no id field at all is skipped, unlike one whose id is an empty text,
        // which fails below.
        if (!isStored || id.empty()) continue;
        EXPECT_NE(id.as<std::string>(), "") << whereIs(component->object()) << " needs an id";
        // The type is part of the key, so a combo and a component of another type may share an id,
        // but two combos may not. `emplace` keeps the first owner, which the message then names
        // beside the second.
        const auto [owner, isNew] = owners.emplace(component->type().name + id.as<std::string>(), component);
        EXPECT_TRUE(isNew) << whereIs(component->object()) << " has the id '" << id.as<std::string>() << "', like "
                           << whereIs(owner->second->object());
    }
}

}  // namespace qm
