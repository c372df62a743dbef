/*
 * Bakes small recipe folders twice, with a change in between, and judges the second bake by the
 * files it leaves. The fixture writes sources under assets and looks for models under out/models
 * in one temporary folder, which both bakes share.
 */
#include "bake/bakery.h"

#include <gtest/gtest.h>

#include "bake/models/model_step.h"
#include "platform/core/files.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

class BakeryTest : public testing::Test {
protected:
    void SetUp() override { write("palette.yaml", "red: '#ff0000'"); }

    void write(const std::string& source, const std::string& text) {
        ASSERT_TRUE(writeFile(folder.path() / "assets" / source, text));
    }

    std::filesystem::path baked(const std::string& model) const {
        return folder.path() / "out/models" / (model + ".glb");
    }

    void bake() {
        // Each bake gets a new Bakery, so this object carries nothing over from the bake before.
        Bakery bakery(folder.path(), folder.path() / "out");
        bakeModels(bakery);
        ASSERT_TRUE(bakery.run() && bakery.finish());
    }

    TemporaryFolder folder;
};

TEST_F(BakeryTest, BakesAgainOnlyWhatAChangeReaches) {
    // A change to _leg has to travel two steps, through chair to table. The ball uses neither _leg
    // nor a clip, and fan changes only through its clip.
    const std::string others = "chair: use _leg\ntable: use chair\nball: ball 1 red\nfan: [node Blades, clips fan]\n";
    write("models/all.yaml", others + "_leg: box 1 red");
    write("clips/all.yaml", "fan:\n  - clip spin 1: Blades yaw 10");
    bake();
    EXPECT_FALSE(std::filesystem::exists(baked("_leg")));
    // Overwriting the outputs makes a second bake visible: a model baked again loses the marker,
    // and one left alone keeps it.
    for (const char* model : {"table", "ball", "fan"}) ASSERT_TRUE(writeFile(baked(model), "old"));

    write("models/all.yaml", others + "_leg: box 2 red");
    write("clips/all.yaml", "fan:\n  - clip spin 1: Blades yaw 20");
    bake();
    EXPECT_NE(readFile(baked("table")), "old");
    EXPECT_NE(readFile(baked("fan")), "old");
    EXPECT_EQ(readFile(baked("ball")), "old");
}

TEST_F(BakeryTest, AnArtistsFileReplacesARecipeAndRemovedModelsGo) {
    write("models/all.yaml", "chair: box 1 red\nball: ball 1 red");
    bake();
    write("models/all.yaml", "chair: box 1 red");
    write("models/home/chair.glb", "by hand");
    bake();
    EXPECT_EQ(readFile(baked("chair")), "by hand");
    EXPECT_FALSE(std::filesystem::exists(baked("ball")));
}

}  // namespace
}  // namespace qm
