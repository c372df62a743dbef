/*
 * Draws real frames into an offscreen window of 320 by 180 and checks single pixels and the
 * drawing statistics. A test places boxes, lights or models, changes the shared graphics()
 * settings, and then calls capture(), directly or through seenAt(), which draws the scene anew.
 * The statistics describe the latest drawing, so they are read after the capture they are meant
 * for and before another. Most colour checks use unlit materials, which keep light out of the
 * expected values.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "support/sandbox.h"

namespace qm {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

testing::AssertionResult shows(Pixel pixel, Color color) {
    const Pixel wanted = toPixel(color);
    // The three differences are added up, so rounding passes: half red and half green may come out
    // as 127 or 128. Alpha is not compared.
    if (std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) + std::abs(pixel.b - wanted.b) <= 9) {
        return testing::AssertionSuccess();
    }
    // The plus turns a channel into an int, which prints as a number and not as a character.
    return testing::AssertionFailure() << "it is " << +pixel.r << ", " << +pixel.g << ", " << +pixel.b;
}

/// Real frames from a camera at the origin, in front of a blue background.
class Drawing : public testing::Test {
protected:
    // With drawing on every frame switched off, stepping the sandbox leaves picture and statistics
    // to the explicit captures.
    Drawing() { graphics().drawsEveryFrame = false; }

    Renderer& addBox(Vec3 position, Material material = {}, const MeshPtr& mesh = nullptr) {
        const Ref<Object> object = Object::create("Box");
        object->setPosition(position);
        Renderer& renderer = *object->add<Renderer>();
        // Boxes without a mesh of their own share one cube, which lets equal ones be drawn
        // together. It is one unit wide, so a box at z = 5 has its front at 4.5.
        renderer.setMesh(mesh ? mesh : cube);
        renderer.setMaterial(std::make_shared<Material>(std::move(material)));
        return renderer;
    }

    void addFloor() {
        // Six units up and tilted 60 degrees down, the camera's axis meets the floor about 3.5
        // ahead of it, near z = 0.5.
        camera.object().setPose({0, 6, -3}, fromEuler({60, 0, 0}));
        // One unit thick and centred at -0.5, so the floor's surface is at y = 0.
        addBox({0, -0.5f, 0}, {}, std::make_shared<Mesh>(Mesh::box({40, 1, 40})));
    }

    /// The pixel where a point of the world is on the screen.
    Pixel seenAt(Vec3 point) {
        const Picture picture = graphics().capture();
        const Vec3 screen = camera.worldToScreen(point);
        // Screen heights count from the bottom and picture rows from the top: height 0 is row 179.
        return picture.at(int(screen.x), picture.height() - 1 - int(screen.y));
    }

    // Comes first because it creates the window and loads the camera that the next member refers
    // to.
    Sandbox sandbox{{.window = {.width = 320, .height = 180, .offscreen = true}}};
    Camera& camera = *sandbox.load("- Camera: {background: [0, 0, 1]}")->get<Camera>();
    MeshPtr cube = std::make_shared<Mesh>(Mesh::box(Vec3(1)));
};

TEST_F(Drawing, ThingsShowWhereTheCameraSaysAndHideWhatIsBehind) {
    addBox({2, 1, 5}, {.color = RED, .unlit = true});
    // Twice as far along the same line of sight as the red box, and so hidden by it.
    addBox({4, 2, 10}, {.color = GREEN, .unlit = true});
    EXPECT_TRUE(shows(seenAt({2, 1, 5}), RED));
    EXPECT_TRUE(shows(seenAt({-2, 1, 5}), BLUE));

    const Vec3 screen = camera.worldToScreen({2, 1, 5});
    // The middle of the screen is 160, 90, and the point lies to the right of it and above.
    EXPECT_GT(screen.x, 160);
    EXPECT_GT(screen.y, 90);
    EXPECT_LT(angleBetween(camera.rayThrough(screen).direction, Vec3(2, 1, 5)), 0.1f);
}

TEST_F(Drawing, AMirroredObjectShowsItsOutside) {
    Mesh painted = Mesh::box(Vec3(1));
    // The face towards the camera has a normal with negative z and is red; the far side is green.
    for (Vertex& vertex : painted.vertices) vertex.color = toPixel(vertex.normal.z < 0 ? RED : GREEN);
    Renderer& box = addBox({0, 0, 5}, {.unlit = true}, std::make_shared<Mesh>(painted));
    EXPECT_TRUE(shows(seenAt({0, 0, 5}), RED));
    // A negative scale reverses the winding of the triangles. If culling did not allow for that,
    // the inside of the green far side would show.
    box.object().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(shows(seenAt({0, 0, 5}), RED));
}

TEST_F(Drawing, FogAndGlassMixWithWhatIsBehind) {
    addBox({0, 0, 10.5f}, {.color = RED, .unlit = true});
    // The box's front is at 10, halfway between the fog's start at 5 and its end at 15, so red and
    // green mix evenly.
    graphics().atmosphere.fog = {true, GREEN, 5, 15};
    EXPECT_TRUE(shows(seenAt({0, 0, 10}), {0.5f, 0.5f, 0}));

    // The pane's front, at 2.5, lies before the fog begins. Half blue over (0.5, 0.5, 0) gives
    // (0.25, 0.25, 0.5).
    addBox({0, 0, 3}, {.color = BLUE.withAlpha(0.5f), .unlit = true});
    EXPECT_TRUE(shows(seenAt({0, 0, 10}), {0.25f, 0.25f, 0.5f}));
}

TEST_F(Drawing, WhatIsBehindShowsThroughAMeshAsFarAsItsRendererSays) {
    Renderer& front = addBox({0, 0, 3}, {.color = RED, .unlit = true});
    addBox({0, 0, 10}, {.color = GREEN, .unlit = true}).object().setLocalScale({9, 9, 1});
    for (const float seeThrough : {0.0f, 0.3f, 1.0f}) {
        front.seeThrough = seeThrough;
        // At 0.3 this is 0.7 red and 0.3 green; 0 and 1 check the two ends, fully solid and fully
        // gone.
        EXPECT_TRUE(shows(seenAt({0, 0, 3}), {1 - seeThrough, seeThrough, 0})) << seeThrough;
    }
}

TEST_F(Drawing, TheSkyFillsOnlyWhatIsEmpty) {
    graphics().atmosphere.sky = std::make_shared<Material>(Material{.sky = {.zenith = RED, .horizon = GREEN}});
    // Far away, yet still in front of the sky, which must not paint over it.
    addBox({30, 0, 95}, {.color = Color::white(), .unlit = true}).object().setLocalScale({9, 9, 1});
    EXPECT_TRUE(shows(seenAt({0, 0, 1}), GREEN));
    EXPECT_TRUE(shows(seenAt({30, 0, 95}), Color::white()));
    // About 84 degrees up, close enough to the zenith for the tolerance of shows().
    camera.object().lookAt({0, 10, 1});
    EXPECT_TRUE(shows(seenAt({0, 10, 1}), RED));
}

TEST_F(Drawing, EqualPropsAreOneDrawAndWhatIsOutOfSightIsNone) {
    // The shared material replaces the one addBox() made. With the same mesh as well, the twenty
    // boxes can go into one draw.
    for (int index = 0; index < 20; ++index) addBox({index - 10, 1, 20}).setMaterial(Material::standard());
    // These four must add nothing: one is behind the camera, one too far off, one on layer 9 at 30
    // where that layer ends at 25, and one disabled.
    addBox({0, 0, -5});
    addBox({0, 0, 150});
    addBox({0, 3, 30}).object().setLayer(9);
    addBox({0, 0, 5}).setEnabled(false);
    camera.cullDistances[9] = 25;

    graphics().capture();
    EXPECT_EQ(graphics().stats().draws, 1);
    // A box has six faces of two triangles, so twenty of them make 240.
    EXPECT_EQ(graphics().stats().triangles, 20 * 12);
}

TEST_F(Drawing, ManyNewMeshesAreUploadedTogetherOnceEach) {
    for (int index = 0; index < 12; ++index) {
        // Twelve meshes of different sizes, each used by two boxes: 24 boxes, but 12 uploads.
        const auto mesh = std::make_shared<Mesh>(Mesh::box(Vec3(0.4f + index * 0.01f)));
        addBox({index - 6, 0, 10}, {.color = index % 2 ? RED : GREEN, .unlit = true}, mesh);
        addBox({index - 6, 1.5f, 10}, {.color = index % 2 ? RED : GREEN, .unlit = true}, mesh);
    }
    graphics().capture();
    EXPECT_EQ(graphics().stats().meshUploads, 12);
    EXPECT_TRUE(shows(seenAt({-6, 0, 10}), GREEN));
    // Index 11 is odd, hence red, and stands at x = 11 - 6 = 5.
    EXPECT_TRUE(shows(seenAt({5, 1.5f, 10}), RED));
    // The captures made by seenAt() found the meshes already on the card.
    EXPECT_EQ(graphics().stats().meshUploads, 0);
}

TEST_F(Drawing, ShadowsAreMappedAtHighQualityAndBlobsAtLow) {
    addFloor();
    addBox({0, 2, 0});
    // The light falls at 45 degrees towards positive x, so the box at height 2 throws its shadow
    // around x = 2. The blob lies at x = -2, which keeps the two kinds apart.
    sandbox.load("[{rotation: [45, 90, 0], Light: {}}, {at: [-2, 0.3, 0], BlobShadow: {size: 1}}]");
    const int sunlit = seenAt({0, 0, -2}).g;
    EXPECT_NEAR(seenAt({2, 0, 0}).g, sunlit, 2);
    // At the initial quality the blob is dark and the floor at x = 2 is not; at quality 2 it is
    // the other way round.
    EXPECT_LT(seenAt({-2, 0, 0}).g, sunlit - 40);

    graphics().setQuality(2);
    EXPECT_NEAR(seenAt({0, 0, -2}).g, sunlit, 2);
    EXPECT_LT(seenAt({2, 0, 0}).g, sunlit - 30);
    EXPECT_NEAR(seenAt({-2, 0, 0}).g, sunlit, 2);
}

TEST_F(Drawing, WhatIsOutOfSightThrowsAShadowOnlyWhereOneCanSeeIt) {
    addFloor();
    graphics().setQuality(2);
    sandbox.load("- {rotation: [45, 0, 0], Light: {}}");
    graphics().capture();
    // The count for the floor alone, against which boxes that cast into view or not are measured.
    const int bare = graphics().stats().triangles;

    addBox({0, 0.5f, -8});  // behind the camera, and its shadow falls farther behind
    graphics().capture();
    EXPECT_EQ(graphics().stats().triangles, bare);

    addBox({0, 2, -5}).object().setLocalScale({1, 4, 1});  // behind the camera too, but its shadow reaches into view
    // The box reaches up to 4, so under light at 45 degrees its shadow stretches about 4 units
    // forward from z = -5. The point at x = 2.5 is equally far ahead but beside the shadow.
    EXPECT_LT(seenAt({0, 0, -1.5f}).g, seenAt({2.5f, 0, -1.5f}).g - 30);
    EXPECT_GT(graphics().stats().triangles, bare);
}

TEST_F(Drawing, OnlyWhatStandsOnASurfaceShadesIt) {
    addFloor();
    const int bare = seenAt({0, 0, 0}).g;
    addBox({-2, 0.5f, 0});
    // Its underside is at 0.5, so it floats half a unit above the floor.
    addBox({2, 1, 0});
    // The box's front is at z = -0.5, so this point of the floor is 0.06 away from it.
    EXPECT_LT(seenAt({-2, 0, -0.56f}).g, bare - 8);
    EXPECT_EQ(seenAt({2, 0, -0.56f}).g, bare);
    // On the screen this is right beside the floating box's lower edge, but the floor seen there
    // is half a unit further down. Being close in the picture alone must not darken it.
    EXPECT_EQ(seenAt({2, 0.5f, -0.58f}).g, bare);
}

TEST_F(Drawing, ASpotAndALampLightTheirPartOfTheNight) {
    addFloor();
    graphics().atmosphere.ambient = {0.15f, 0.15f, 0.15f};
    const int dark = seenAt({0, 0, 0}).r;
    sandbox.load(
        "[{at: [-3, 2, 0], rotation: [90, 0, 0], Light: {kind: Spot, angle: 60}},"
        " {at: [3, 2, 0], Light: {kind: Point, range: 2}}]");
    EXPECT_GT(seenAt({-3, 0, 0}).r, dark + 80);
    EXPECT_GT(seenAt({3, 0, 0}).r, dark + 80);
    // The middle is 3 across and 2 down from either lamp, about 3.6 away. That is beyond the point
    // light's range of 2 and 56 degrees off the spot's axis.
    EXPECT_NEAR(seenAt({0, 0, 0}).r, dark, 2);
}

TEST_F(Drawing, AnOwnMaterialChangesOneRendererOnly) {
    Picture stripes(4, 1, toPixel(RED));
    stripes.at(2, 0) = stripes.at(3, 0) = toPixel(GREEN);
    // A scale of 0.2 lays only the first fifth of the texture on a face, which is all red.
    Renderer& left =
        addBox({-2, 0, 5}, {.mainTexture = Texture::create(stripes), .textureScale = Vec2(0.2f), .unlit = true});
    Renderer& right = addBox({2, 0, 5});
    right.setMaterial(left.material());

    // The first call to ownMaterial() parts this renderer from the shared material. The middle of
    // the face moves from 0.1 to 0.8 across the texture, from the first pixel to the fourth, which
    // is green.
    right.ownMaterial()->textureOffset = {0.7f, 0};
    // Asking again gives the same material and not a further copy.
    EXPECT_EQ(right.ownMaterial(), right.material());
    EXPECT_TRUE(shows(seenAt({-2, 0, 4.5f}), RED));
    EXPECT_TRUE(shows(seenAt({2, 0, 4.5f}), GREEN));
}

TEST_F(Drawing, TheOverlayIsClippedAndFollowsItsTexture) {
    const TexturePtr texture = Texture::create(Picture(8, 8, toPixel(RED)));
    graphics().drawOverlay = [&](DrawList& list) {
        // The quad is 80 wide and the clip only 40, so its right half must stay away.
        list.setClip(PixelRect{0, 0, 40, 180});
        list.addQuad(texture, {.to = {80, 80}});
    };
    EXPECT_TRUE(shows(graphics().capture().at(20, 20), RED));

    // Replaces rows 4 to 7. Each row covers 10 pixels of the quad, so picture row 20 shows texture
    // row 2, still red, and row 60 shows row 6, now green.
    texture->update(Picture(8, 4, toPixel(GREEN)), 0, 4);
    const Picture picture = graphics().capture();
    EXPECT_TRUE(shows(picture.at(20, 20), RED));
    EXPECT_TRUE(shows(picture.at(20, 60), GREEN));
    EXPECT_TRUE(shows(picture.at(60, 20), BLUE));
    // Inside the clip, but below the quad.
    EXPECT_TRUE(shows(picture.at(20, 160), BLUE));
}

TEST_F(Drawing, AShrunkenPictureShowsTheMeanOfItsPixels) {
    // Odd sizes on the way down take the edge pixels twice; a level left out would leave the texture black.
    Picture stripes(30, 18);
    for (int y = 0; y < stripes.height(); ++y) {
        // Columns alternate, so a single sampled pixel would be pure red or pure green; the mean
        // alone gives half of both.
        for (int x = 0; x < stripes.width(); ++x) stripes.at(x, y) = toPixel(x % 2 ? GREEN : RED);
    }
    const TexturePtr texture = Texture::create(std::move(stripes), {.mipmaps = true});
    // At 4 by 4 pixels the quad is small enough to need the reduced levels.
    graphics().drawOverlay = [&](DrawList& list) { list.addQuad(texture, {.to = {4, 4}}); };
    EXPECT_TRUE(shows(graphics().capture().at(1, 1), {0.5f, 0.5f, 0}));
}

TEST_F(Drawing, ABakedTextureGivesItsPixelsBackOnceDrawnAndKeepsAPatch) {
    const auto file = assetPath("textures/coat_beagle.png");
    const Picture baked = Picture::load(file);
    const TexturePtr coat = Texture::read(file, baked);
    graphics().drawOverlay = [&](DrawList& list) { list.addQuad(coat, {.to = {80, 80}}); };
    // The picture is asked for only after a drawing, when the texture has been used by the card.
    graphics().capture();
    EXPECT_EQ(coat->picture(), baked);

    coat->update(Picture(4, 4, toPixel(GREEN)), 0, 0);
    graphics().capture();
    EXPECT_EQ(coat->picture().at(0, 0), toPixel(GREEN));
    // Outside the patch of 4 by 4 in the corner, so the baked pixel must have stayed.
    EXPECT_EQ(coat->picture().at(8, 8), baked.at(8, 8));
    EXPECT_EQ(coat->width(), baked.width());
}

TEST_F(Drawing, ANamedTextureIsReadWhenFirstDrawnAndLetGoOfOnceTheCardHasIt) {
    const TexturePtr coat = Texture::find("coat_beagle");
    ASSERT_TRUE(coat);
    const Picture baked = Picture::load(assetPath("textures/coat_beagle.png"));
    EXPECT_EQ(std::pair(coat->width(), coat->height()), std::pair(baked.width(), baked.height()));
    // The size is known although no pixels have been loaded yet.
    EXPECT_FALSE(coat->holdsPixels());

    graphics().drawOverlay = [&](DrawList& list) { list.addQuad(coat, {.to = {80, 80}}); };
    const Picture shown = graphics().capture();
    EXPECT_FALSE(coat->holdsPixels());
    EXPECT_FALSE(shows(shown.at(40, 40), BLUE)) << "a picture that could not be read leaves the background";
    // The pixels are no longer held, yet picture() can still supply them.
    EXPECT_EQ(coat->picture(), baked);
}

TEST(Picture, IsMeasuredFromItsHeaderAndNamedWhenItIsNoPng) {
    const TemporaryFolder folder;
    const Picture picture(30, 20);
    picture.savePng(folder.path() / "small.png");
    EXPECT_EQ(Picture::measurePng(folder.path() / "small.png"), std::pair(30, 20));
    const std::vector<std::uint8_t> png = picture.encodePng();
    // A PNG's signature takes 8 bytes, and the header chunk's length, name and width 4 each.
    // Twenty bytes therefore end just before the height.
    ASSERT_TRUE(writeFile(folder.path() / "cut.png", std::string(png.begin(), png.begin() + 20)));
    ASSERT_TRUE(writeFile(folder.path() / "text.png", "not a picture at all, nor anything like one"));
    for (const char* name : {"cut.png", "text.png", "missing.png"}) {
        EXPECT_THAT([&] { Picture::measurePng(folder.path() / name); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
}

TEST_F(Drawing, ParticlesOutliveTheirStopAndLeaveTheGamesDiceAlone) {
    // A copy of the generator as it stands. If the particles drew from the game's own, the two
    // would differ at the end.
    Random untouched = rng();
    Particles& smoke =
        *sandbox.load("- {at: [0, 0, 5], Particles: {shape: Disc, size: 2, speed: 0, colors: [[1, 0, 0]]}}")
             ->get<Particles>();
    sandbox.wait(2);
    smoke.stop();
    sandbox.wait(0.2);
    // Shortly after the stop the particles already emitted are still there; a second later they
    // have run out.
    EXPECT_TRUE(shows(seenAt({0, 0, 5}), RED));
    sandbox.wait(1);
    EXPECT_TRUE(shows(seenAt({0, 0, 5}), BLUE));
    EXPECT_EQ(rng().next(), untouched.next());
}

TEST_F(Drawing, ADogFollowsItsBonesAndIsSimplerFromAfar) {
    const Ref<Object> dog = sandbox.load("- {at: [0, -0.3, 1.5], yaw: 90, Model: dog_00}");
    EXPECT_FALSE(shows(seenAt({0, 0, 1.5f}), BLUE));
    // Taken from the capture that seenAt() just made, and the measure for the simpler versions
    // below.
    const int near = graphics().stats().triangles;

    // The object itself stays in place, so an empty pixel shows that the skin went with the bone.
    dog->getInChildren<SkinnedRenderer>()->rootBone->setPosition({1, 0, 1.5f});
    EXPECT_TRUE(shows(seenAt({0, 0, 1.5f}), BLUE));

    dog->setPosition({0, 0, 25});
    graphics().capture();
    // Rules out that the count fell because the dog was not drawn at all.
    EXPECT_GT(graphics().stats().triangles, 0);
    EXPECT_LT(graphics().stats().triangles, near / 2);
    const int clear = graphics().stats().triangles;

    // Fog takes contrast away, and a simpler version will do.
    graphics().atmosphere.fog = {true, GREEN, 5, 30};
    graphics().capture();
    EXPECT_GT(graphics().stats().triangles, 0);
    EXPECT_LT(graphics().stats().triangles, clear);
}

TEST_F(Drawing, FogSimplifiesOnlyWhatItReaches) {
    // Far to the side, a dog is farther from the eye than the fog begins, but not as deep in front of it.
    const Ref<Object> dog = sandbox.load("- {at: [12, -0.3, 14], yaw: 90, Model: dog_00}");
    graphics().capture();
    const int clear = graphics().stats().triangles;
    EXPECT_GT(clear, 0);

    // The dog is about 18.4 from the eye but only 14 deep, and the fog starts at 14.5. Measured by
    // distance, the dog would be simplified.
    graphics().atmosphere.fog = {true, GREEN, 14.5f, 16};
    graphics().capture();
    EXPECT_EQ(graphics().stats().triangles, clear);

    // Now deeper than 16, where the fog is complete.
    dog->setPosition({0, -0.3f, 17});
    graphics().capture();
    const int fogged = graphics().stats().triangles;
    // The dog stays where it is, so the fog alone accounts for the difference.
    graphics().atmosphere.fog.enabled = false;
    graphics().capture();
    EXPECT_LT(fogged, graphics().stats().triangles);
}

TEST_F(Drawing, TheWindowShowsWhatACaptureDoesAtEveryQuality) {
    addFloor();
    addBox({1, 0.5f, 0}, {.color = RED});
    sandbox.load("- {prefab: daylight}");
    graphics().drawsEveryFrame = true;
    for (const int quality : {0, 1, 2}) {
        graphics().setQuality(quality);
        sandbox.frames();
        Picture bottomUp(320, 180);
        // Read before capture() draws again. OpenGL delivers the bottom row first, hence the 179 -
        // y in the comparison.
        glReadPixels(0, 0, 320, 180, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels().data());

        const Picture captured = graphics().capture();
        int different = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 320; ++x) different += std::abs(captured.at(x, y).g - bottomUp.at(x, 179 - y).g) > 8;
        }
        // At quality 2 up to 200 of the 57,600 pixels may be off by more than 8; at the lower
        // ones, none.
        EXPECT_LE(different, quality == 2 ? 200 : 0) << "only smoothed edges may differ";
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(Drawing, AScreenshotIsWrittenByTheEndOfTheFrame) {
    addBox({0, 0, 5});
    // This only asks for the picture; the file is there once frames() has run.
    graphics().captureToFile(sandbox.dataPath() / "shot.png");
    sandbox.frames();
    EXPECT_EQ(Picture::load(sandbox.dataPath() / "shot.png"), graphics().capture());
}

}  // namespace
}  // namespace qm
