/*
 * Checks the animated bodies of dogs and people as loaded models. One test poses a model at
 * successive key times, moves it forwards at the speed of its gait, and requires a foot on the
 * ground to stay where it landed. The other goes through the numbered dogs for a single textured
 * skin, the nodes that accessories attach to, and looping clips that end where they began.
 */
#include <gtest/gtest.h>

#include "platform/render/model.h"

namespace qm {
namespace {

// Takes the model by value, so posing overwrites the nodes of a copy and the caller's rest pose
// survives for the next key. Once the tracks are applied, the rest matrix is the posed one, and
// its fourth column is the node's position.
Vec3 positionAt(Model posed, const Clip& clip, float time, std::string_view name) {
    for (const Track& track : clip.tracks) {
        ModelNode& node = posed.nodes[size_t(posed.findNode(track.target))];
        const Vec4 value = track.sample(time);
        if (track.property == Track::Property::Position)
            node.position = value;
        else if (track.property == Track::Property::Scale)
            node.scale = value;
        else
            node.rotation = Quat(value.w, value.x, value.y, value.z);
    }
    return posed.restMatrix(posed.findNode(name))[3];
}

/// Walks the model forwards at the clip's speed, and watches the foot while it is down.
void expectPlanted(const std::string& name, const std::string& gait, float speed, const std::string& foot) {
    SCOPED_TRACE(name + " " + gait + " " + foot);
    const ModelPtr model = Model::find(name);
    ASSERT_TRUE(model);
    const auto clip = std::ranges::find(model->clips, gait, [](const ClipPtr& each) { return each->name; });
    ASSERT_NE(clip, model->clips.end());

    const float ground = model->restMatrix(model->findNode(foot))[3].y;
    // Borrows the key times of the track that has the most keys, to sample the gait as finely as
    // its busiest track.
    const SharedKeys<float> times =
        std::ranges::max((*clip)->tracks, {}, [](const Track& t) { return t.times.size(); }).times;
    std::optional<Vec3> print;
    int planted = 0;
    for (float time : times) {
        // The clip itself does not travel, so a planted foot slides backwards in it at walking
        // speed. Adding the distance covered should cancel that and leave the foot still.
        const Vec3 position = positionAt(*model, **clip, time, foot) + FORWARD * speed * time;
        EXPECT_GT(position.y, ground - 0.001f);
        const bool down = position.y < ground + 0.0001f;
        if (down && print) {
            EXPECT_LT(glm::distance(position, *print), 0.002f);
            ++planted;
        }
        // Keeps the spot where the foot first landed, so slow drift adds up against it instead of
        // hiding between neighbouring keys. Lifting the foot clears it.
        print = down ? std::optional(print.value_or(position)) : std::nullopt;
    }
    // Without this, a foot that never stayed down would pass with no distance compared.
    EXPECT_GE(planted, 2);
}

TEST(Bodies, FeetDoNotSlideWhateverTheBuild) {
    for (const char* dog : {"dog_00", "dog_02", "dog_11", "dog_21", "puppy"})
        for (const auto& [gait, speed] : {std::pair("walk", 0.7f), {"trot", 1.8f}, {"run", 3.5f}, {"sprint", 7.f}})
            for (const char* paw : {"PawFL", "PawBR"}) expectPlanted(dog, gait, speed, paw);
    for (const char* person : {"person_dad", "person_girl"})
        for (const auto& [gait, speed] : {std::pair("walk", 1.1f), {"carry", 1.1f}, {"run", 3.f}, {"flee", 3.f}})
            expectPlanted(person, gait, speed, "FootR");
}

TEST(Bodies, EveryDogIsOneCoatedMeshWithGripsAndLoopsThatClose) {
    for (int number = 0; number < 22; ++number) {
        const ModelPtr dog = Model::find(fmt::format("dog_{:02}", number));
        ASSERT_TRUE(dog) << number;
        SCOPED_TRACE(dog->name);
        const ModelNode& skin = dog->nodes.at(size_t(dog->findNode("skin")));
        ASSERT_EQ(skin.materials.size(), 1u);
        EXPECT_TRUE(skin.materials[0]->mainTexture);
        for (const char* grip : {"HatGrip", "GlassesGrip", "CollarGrip", "ShoeFL", "ShoeFR", "ShoeBL", "ShoeBR"})
            EXPECT_GE(dog->findNode(grip), 0) << grip;

        for (const ClipPtr& clip : dog->clips) {
            for (const Track& track : clip->tracks) {
                const Vec4 first = track.values.front(), last = track.values.back();
                // A quaternion and its negative are the same rotation, so a loop may close on
                // either sign.
                const float jump = std::min(glm::distance(first, last), glm::distance(first, -last));
                EXPECT_TRUE(!clip->loop || jump < 0.002f) << clip->name << " " << track.target;
            }
        }
    }
}

}  // namespace
}  // namespace qm
