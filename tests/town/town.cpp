#include "town/town.h"

#include "platform/scene/runtime.h"
#include "state/prefs_keys.h"
#include "support/menu_visit.h"

namespace qm {

INSTANTIATE_TEST_SUITE_P(, EachLevel, testing::ValuesIn(shippedLevels()),
                         [](const auto& test) { return test.param.scene + "_" + test.param.name; });
INSTANTIATE_TEST_SUITE_P(, EachScene, testing::ValuesIn(dayLevels()),
                         [](const auto& test) { return test.param.scene; });

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.name;
}

std::vector<ShippedLevel> dayLevels() {
    std::vector<ShippedLevel> levels;
    for (const ShippedLevel& level : shippedLevels()) {
        if (!std::ranges::count(levels, level.scene, &ShippedLevel::scene)) levels.push_back(level);
    }
    return levels;
}

AuthoredScene::AuthoredScene(const std::string& name) {
    assembly.addScene(runtime().library().scene(name));
}

Value fieldOf(Component& component, std::string_view name) {
    for (const auto& field : component.type().fields) {
        if (field->name == name) return field->value(component).value_or(Value());
    }
    return {};
}

std::string asText(Vec3 place) {
    return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", place.x, place.y, place.z);
}

std::string whereIs(const Object& object) {
    return fmt::format("{} at {}", object.path(), asText(object.position()));
}

Launch launchWithDog(int number) {
    return {.prepare = [number] {
        for (const ShippedLevel& level : shippedLevels()) markUnlocked(level.name);
        PrefsKeys::setTimeChallengesStarted(1);  // or the challenge spot would stop the game to explain itself
        markOwned(PrefsKeys::StuffType::Character, number);
        PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, number);
    }};
}

}  // namespace qm
