/*
 * Breaks props, cargo and a skinned figure, then counts what is left: chunks, sounds, points,
 * bodies and triangles. Props are broken by the dog, by flying chunks or by messages sent straight
 * to the object, and the checks wait for the physics to play out. A Ref to a broken object turns
 * false, which is how the tests see that it is gone. The cap tests call the static functions of
 * chopScript directly, without a scene.
 */
#include "content/quality/quality_initializer.h"
#include "flow/scoring/points_on_collision.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "state/prefs_keys_main.h"
#include "support/separate_run.h"
#include "world/breakables/cargo_collision.h"
#include "world/breakables/chop_script.h"
#include "world/breakables/chunk_sound_on_collision.h"
#include "world/playground.h"

namespace qm {
namespace {

// Searches the scene anew at each call, so the result covers the chunks that exist at that moment.
std::vector<Ref<ChunkSoundOnCollision>> chunks() {
    return Object::findAll<ChunkSoundOnCollision>();
}

TEST(Breakables, AVaseBurstsIntoChunksThatOutliveItAndClatterLikeIt) {
    for (const Key key : {Key::W, Key::F}) {
        // Both ways of breaking the vase expect exactly 50 points and one crash, so each key gets
        // a run of its own and the totals do not add up.
        separateRun([key] {
            Playground game(R"(
- {prefab: crashing_prop, name: Vase, with: {model: example_vase, sound: Glass, crash: GlassCrash}, at: [0, 0, 1]}
)");
            const Ref<Object> vase = objectNamed("Vase");
            game.hold(key, 0.5s).wait(6s);

            EXPECT_FALSE(vase);
            EXPECT_EQ(game.points(), 50);
            EXPECT_EQ(game.timesHeard("GlassCrash"), 1);
            EXPECT_GT(game.timesHeard("Glass"), 3);
            // The chunks must clatter with the sound given to the vase, and not with another
            // material's.
            EXPECT_EQ(game.timesHeard("Ceramic"), 0);

            EXPECT_GE(chunks().size(), 7u);
            // The box around all chunk positions shows that they lie on the floor, neither sunk
            // nor stacked, and that they scattered without flying far off.
            Bounds mess;
            for (const auto& chunk : chunks()) mess.include(chunk->object().position());
            EXPECT_GT(mess.min.y, -0.01f);
            EXPECT_LT(mess.max.y, 0.25f);
            EXPECT_GT(glm::length(mess.size()), 0.8f);
            EXPECT_LT(glm::length(mess.size()), 9);
        });
    }
}

TEST(Breakables, FlyingChunksUsuallyBurstTheNeighbours) {
    Playground game(R"(
- name: Rows
  children:
    - at: [5, 0, -25]
      repeat: {count: 10, step: [0, 0, 5]}
      children: [{prefab: crashing_prop, with: {model: vase_tall}, repeat: {count: 3, step: [0.35, 0, 0]}}]
)");
    // Bursts the middle vase of each of the ten rows. The other two stand 0.35 to either side,
    // which makes 20 neighbours, while rows are 5 apart and should not disturb one another.
    for (const Ref<Object>& row : objectNamed("Rows").children()) row->child(1).sendMessage("crashObject");
    game.wait(0.6s);
    const auto left = Object::findAll<PointsOnCollision>().size();
    // Where chunks fly varies, so the limit is loose: at most 8 survivors means that at least 12
    // of the 20 burst. A middle vase that failed to break would be counted here too.
    EXPECT_LE(left, 8u) << "of 20 neighbours";
}

TEST(Breakables, BurstingTwiceInAFrameCountsOnceAndReleasesWhatWasInside) {
    Playground game(R"(
- {name: Sweet, Model: gem, Body: {kinematic: true}, SphereCollider: {enabled: false}, at: [5, 1, 0]}
- {prefab: crashing_prop, name: Jar, with: {model: example_vase}, at: [5, 0, 0], customFracture: {additionalChunks: [Sweet]}}
)");
    Object& jar = objectNamed("Jar");
    // Both messages arrive before a frame passes, so the jar has to remember by itself that it is
    // already broken.
    for (int time = 0; time < 2; ++time) jar.sendMessage("fractureObject");
    game.wait(1s);
    // Counts the particle systems whose topmost object is a break_burst. One burst makes four, and
    // a second burst would raise the count.
    EXPECT_EQ(std::ranges::count(Object::findAll<Particles>(), "break_burst",
                                 [](const auto& specks) { return specks->object().root().name(); }),
              4);
    // The sweet starts kinematic at height 1 with its collider off. To come to rest near the floor
    // it must have been set free to fall and been given its collider back.
    EXPECT_NEAR(objectNamed("Sweet").position().y, 0.2f, 0.15f);
}

TEST(Breakables, AReplacementTakesOverPlaceScoringColourAndHighlight) {
    Playground game;
    game.definePrefabs(R"(
cracked: {prefab: crashing_prop, with: {model: example_vase}, ChangeColorFractured: {}}
whole:
  prefab: crashing_prop
  with: {model: example_vase, points: 77}
  without: [FracturedModel, customFracture]
  ChangeCustomColor: {newMaterial: glass}
  FractureReplace: {fracturedObject: cracked, minimumQualityToReplace: 0}
)");
    const Ref<Object> shelf = game.load(R"(
- prefab: combo
  with: {id: shelf, label: Shelf}
  children:
    - {prefab: whole, name: Urn, at: [4, 0, 0], scale: 2}
    - {prefab: whole, name: TooFine, at: [6, 0, 0], FractureReplace: {minimumQualityToReplace: 3}}
)");
    // These Refs follow the original objects. The replacement takes over the name Urn, so a lookup
    // by name alone could not tell the two apart.
    const Ref<Object> before = objectNamed("Urn");
    const Ref<Object> tooFine = objectNamed("TooFine");
    game.frames();
    shelf->sendMessage("SwapAll");
    game.wait(1.1s);

    EXPECT_FALSE(before);
    // This one asks for quality 3 before it may be replaced, so it has to stay.
    EXPECT_TRUE(tooFine);
    Object& urn = objectNamed("Urn");
    EXPECT_EQ(urn.parent(), shelf);
    EXPECT_EQ(urn.localScale(), Vec3(2));
    // The cracked prefab sets no points itself, so 77 can only have been carried over from the
    // object it replaced.
    EXPECT_EQ(urn.get<PointsOnCollision>()->PointsForMess, 77);
    EXPECT_GT(urn.get<Renderer>()->material()->pulse, 0);
    // The message goes to the shelf, so the highlight fades only if the replacement has joined the
    // combo in place of the old urn.
    shelf->sendMessage("RevertAll");
    EXPECT_EQ(urn.get<Renderer>()->material()->pulse, 0);

    urn.sendMessage("crashObject");
    // Stops here if nothing broke, since the loop below would pass without checking a single
    // chunk.
    ASSERT_FALSE(chunks().empty());
    for (const auto& chunk : chunks()) EXPECT_EQ(chunk->sibling<Renderer>()->material(), Material::find("glass"));
}

TEST(Cargo, CrashesAtATouchAndSendsItsCarriersAwayAMomentLater) {
    Playground game(R"(
- {name: Carriers, CustomCargoStateChange: {}, ActivateNpcsAndRigidbodies: {}}
- name: Load
  layer: Cargo
  at: [0, 0, 1]
  Model: example_vase
  HullCollider: {}
  Body: {kinematic: true}
  FracturedModel: {chunk: chunk}
  customFracture: {}
  CargoCollision: {instantPointsMask: Player, crashSound: GlassCrash, walkAwayActivate: Carriers}
- {layer: Cargo, at: [0, 0, 2.5], BoxCollider: {}, Body: {kinematic: true}, CargoCollision: {instantPointsMask: Player, crashSound: GlassCrash}}
)");
    game.hold(Key::W, 0.9s);
    EXPECT_FALSE(Object::find("Load"));
    EXPECT_EQ(game.timesHeard("GlassCrash"), 1);  // the second cannot break, and has no carriers
    // The carriers leave through a delayed call. It must be pending right after the crash and have
    // run 1.3 seconds later.
    EXPECT_TRUE(componentOn<CustomCargoStateChange>("Carriers").isInvoking());
    game.wait(1.3s);
    EXPECT_FALSE(componentOn<CustomCargoStateChange>("Carriers").isInvoking());
}

TEST(Chop, ALimbComesOffWithItsTrianglesAndItsOwnBody) {
    Sandbox game;
    Object& person = *game.load(R"(
- Model: person_man
  chopScript: {chopMe: true, chopTarget: ., chopBone: ArmL, chopfill: glow}
  set:
    Hips: {Body: {kinematic: true}, SphereCollider: {radius: 0.1}}
    ArmL: {Body: 1, SphereCollider: {radius: 0.05}, LimbJoint: {}}
)");
    // Counted before any time passes, because the chop gives the figure a different mesh.
    const std::size_t whole = person.getInChildren<SkinnedRenderer>()->mesh()->triangleCount();
    game.wait(0.5s);

    const auto bodies = Object::findAll<Body>();
    // The indexing below relies on there being exactly two bodies, the hips first and the arm
    // second.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]->object().name(), "Hips");
    Object& arm = bodies[1]->object();
    EXPECT_FALSE(arm.parent());
    EXPECT_LT(bodies[1]->velocity().y, -3);

    const auto bodyParts = person.getAllInChildren<SkinnedRenderer>();
    const auto armParts = arm.getAllInChildren<SkinnedRenderer>();
    ASSERT_EQ(bodyParts.size(), 2u);
    ASSERT_EQ(armParts.size(), 2u);
    EXPECT_GT(armParts[0]->mesh()->triangleCount(), 0u);
    // The first renderer on either side holds the figure's own triangles. Their sum must equal the
    // original count, so the cut neither loses nor doubles one; the second renderers are left out
    // of the sum.
    EXPECT_EQ(bodyParts[0]->mesh()->triangleCount() + armParts[0]->mesh()->triangleCount(), whole);
}

TEST(Chop, CapsFaceBothWaysAndSurviveDegenerateCuts) {
    Mesh square;
    for (Vec3 corner : {Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 2, 0), Vec3(0, 2, 0)})
        square.vertices.push_back({corner});
    // Indices in pairs, one pair for each edge: 0-1, 1-2, 2-3 and 3-0 close the square.
    const std::vector<std::uint32_t> edges{0, 1, 1, 2, 2, 3, 3, 0};

    const MeshPtr front = chopScript::CapMesh(square, edges, true);
    EXPECT_EQ(front->vertices[2].normal, FORWARD);
    EXPECT_EQ(chopScript::CapMesh(square, edges, false)->vertices[2].normal, -FORWARD);
    // Opposite corners lie 2√2 apart in space and √2 apart in texture space, so the 2 by 2 cap
    // fills one whole texture tile. Comparing a distance keeps the check independent of how the
    // texture is turned.
    EXPECT_NEAR(glm::distance(front->vertices[0].uv, front->vertices[2].uv), std::sqrt(2.0f), 1e-4);

    EXPECT_FALSE(chopScript::CapMesh(square, {}, true));
    // Two indices make a single edge, which spans no area: there is no plane to orient and no
    // extent to scale by, so the expected results are no rotation and zero coordinates.
    const auto oneEdge = std::span(edges).first(2);
    EXPECT_EQ(chopScript::capOrientation(square, oneEdge), NO_ROTATION);
    const MeshPtr sliver = chopScript::CapMesh(square, oneEdge, true);
    for (const Vertex& vertex : sliver->vertices) EXPECT_EQ(vertex.uv, Vec2(0));

    // A vertex shared equally by bones 1 and 2. Bone 1 alone weighs 0.5, which does not exceed the
    // limit of 0.5; both together weigh 1 and do.
    const BoneWeights half{{1, 2, 0, 0}, {0.5f, 0.5f, 0, 0}};
    EXPECT_FALSE(chopScript::isPartOf(half, std::array{1}, 0.5f));
    EXPECT_TRUE(chopScript::isPartOf(half, std::array{1, 2}, 0.5f));
}

TEST(SturdyProp, TheCakeScoresAtEveryQualityAndBurstsAboveTheLowest) {
    for (const int quality : {0, 1}) {
        separateRun([quality] {
            Playground game("- {prefab: home_cake, at: [0, 0, 1]}");
            PrefsKeysMain::setQuality(quality);
            QualityInitializer::applyQuality(quality);
            // The visit follows the change of quality, so that the cake is set up under the new
            // setting.
            game.visit();
            game.hold(Key::W, 0.5s).wait(1s);
            EXPECT_EQ(game.points(), 60);
            // Chunks must be missing at quality 0 and present at quality 1, while the 60 points
            // are the same for both.
            EXPECT_EQ(chunks().empty(), quality == 0);
        });
    }
}

}  // namespace
}  // namespace qm
