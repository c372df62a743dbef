/*
 * Builds a person from a physique read off a line of words: joints, a skin in flat colours and a
 * rig of two legs, all put into a figure. Trunk and limbs are lofted, and clothes are mostly just
 * colours given to some of their bands. The trunk comes first because its joints carry the rest,
 * and a skirt comes after the legs because its hem is bound to the thighs. Resizing the figure is
 * the last step.
 */
#include "bake/models/bodies/person.h"

#include <cmath>

#include "bake/models/bodies/limb.h"
#include "bake/models/shapes.h"

namespace qm::modelling {
namespace {

constexpr float LEG_LENGTH = 0.72f;
constexpr float TRUNK_LENGTH = 0.5f;
// Above any band number on an arm or leg, which have six bands each, so the cloth covers the whole
// limb.
constexpr int ALL_BANDS = 99;
constexpr float ANKLE_HEIGHT = 0.07f;
constexpr Vec3 HEAD_RADII{0.19f, 0.195f, 0.18f};

// These four tables map a word to the member it sets, so the constructor needs no branch for a new
// word of a known kind.
const std::map<std::string, float Physique::*> FACTORS = {
    {"size", &Physique::size},   {"legs", &Physique::legs},           {"girth", &Physique::girth},
    {"belly", &Physique::belly}, {"shoulders", &Physique::shoulders}, {"head", &Physique::head},
};
const std::map<std::string, Vec3 Physique::*> COLORS = {
    {"skin", &Physique::skin},
    {"shirt", &Physique::shirt},
    {"trousers", &Physique::trousers},
    {"shoes", &Physique::shoes},
};
const std::map<std::string, std::optional<Vec3> Physique::*> EXTRAS = {
    {"stripes", &Physique::stripes},
    {"skirt", &Physique::skirt},
    {"apron", &Physique::apron},
};
const std::map<std::string, bool Physique::*> CUTS = {
    {"sleeveless", &Physique::sleeveless},
    {"longsleeved", &Physique::longSleeved},
    {"shorts", &Physique::shorts},
};

class PersonBuilder {
public:
    PersonBuilder(const Physique& physique, Figure& figure) : physique(physique), figure(figure) {}

    Rig build() {
        addTrunk();
        addHead();
        for (float side : {-1.f, 1.f}) {
            addArm(side);
            addLeg(side);
        }
        // Reads the thighs from `rig.legs`, where the loop has put the left leg at 0 and the right
        // at 1.
        if (physique.skirt) addSkirt(*physique.skirt);
        figure.addJoint("Cargo", chest, placement({0, leg + 0.2f, 0.42f}));
        figure.resize(physique.size);
        rig.unit = leg * physique.size;
        rig.span = TRUNK_LENGTH * physique.size;
        return rig;
    }

private:
    static constexpr int TRUNK_SIDES = 10;

    void add(Sculpt sculpt, const std::function<Vec3(const Face&)>& colorOf) {
        // Each face colours its own corners, so neighbouring bands can differ with a sharp edge
        // between them.
        for (Face& face : sculpt.faces)
            for (Corner& corner : face.corners) corner.color = colorOf(face);
        figure.sculpt.add(sculpt);
    }

    /// Cloth on the first `covered` bands of a limb, and skin on the rest.
    void addClothed(Sculpt sculpt, Vec3 cloth, int covered) {
        // Bands count from the limb's start and include those of its cap, so a change to the
        // sides, caps or sections moves the edge of the cloth.
        add(std::move(sculpt), [&](const Face& face) { return face.band < covered ? cloth : physique.skin; });
    }

    void addTrunk() {
        hips = figure.addJoint("Hips", 0, placement({0, leg, 0}));
        chest = figure.addJoint("Chest", hips, placement({0, leg + 0.14f, 0}));
        const auto section = [&](float height, float width, float belly, float blend) {
            // The belly swells depth in full and width by its square root: at belly = 1.44 and a
            // share of 1, the trunk gets 1.44 times as deep but 1.2 times as wide.
            const float swell = glm::mix(1.f, physique.belly, belly);
            return Section{{0, leg + height, 0},
                           Vec2(width * std::sqrt(swell), 0.128f * swell) * physique.girth,
                           {hips, chest, blend}};
        };
        Sculpt trunk =
            limb({section(0, 0.175f, 0.4f, 0), section(0.08f, 0.178f, 0.85f, 0.1f), section(0.17f, 0.172f, 1, 0.6f),
                  section(0.26f, 0.175f, 0.8f, 1), section(0.35f, 0.182f * std::sqrt(physique.shoulders), 0.4f, 1),
                  section(0.44f, 0.185f * physique.shoulders, 0, 1)},
                 TRUNK_SIDES, {0.7f, 0.7f});
        constexpr int FIRST_SHIRT_BAND = 3;
        // The order of the tests matters: the apron covers shirt and trousers alike, and the lower
        // bands are settled before the stripes. With ten sides the bottom dome takes bands 0 and
        // 1, so the shirt starts at band 3, 0.08 above the hips, and stripes fall on bands 4 and
        // 6.
        add(trunk, [&](const Face& face) {
            // A ring on an upright trunk starts at the back, so its halfway corner is at the
            // front, and the sectors on either side of that make the front.
            const bool front = face.sector == TRUNK_SIDES / 2 || face.sector == TRUNK_SIDES / 2 - 1;
            const bool tied = face.band == FIRST_SHIRT_BAND;
            if (physique.apron && (tied || (front && face.band >= 2 && face.band < 7))) return *physique.apron;
            if (face.band < FIRST_SHIRT_BAND) return physique.skirt.value_or(physique.trousers);
            return face.band % 2 == 0 && face.band < 8 ? physique.stripes.value_or(physique.shirt) : physique.shirt;
        });
    }

    void addSkirt(Vec3 color) {
        const Vec2 waist = Vec2(0.185f, 0.135f * physique.belly) * physique.girth;
        Sculpt skirt = limb({{{0, leg + 0.08f, 0}, waist, boundTo(hips)},
                             {{0, leg * 0.88f, 0}, waist + 0.045f, boundTo(hips)},
                             {{0, leg * 0.55f, 0}, waist + 0.1f, boundTo(hips)}},
                            TRUNK_SIDES, {0, 0});
        // The hem follows the nearer thigh, so that knees stay inside it.
        skirt.forEachCorner([&](Corner& corner) {
            if (corner.position.y > leg) return;
            // Corners to the left take the left thigh; those in the middle or to the right take
            // the right one.
            const int thigh = rig.legs[corner.position.x < -1e-3f ? 0 : 1].upper;
            const float follows = corner.position.y < leg * 0.7f ? 0.85f : 0.5f;
            // Middle corners of the hem are shared evenly by both thighs, so it doesn't tear
            // towards one leg. The ring above it, at 0.88 of the leg, stays half with the hips.
            corner.binding = std::abs(corner.position.x) < 1e-3f && follows > 0.5f
                                 ? Binding{rig.legs[0].upper, thigh, 0.5f}
                                 : Binding{hips, thigh, follows};
        });
        add(skirt, [&](const Face&) { return color; });
    }

    void addHead() {
        const Vec3 nape(0, leg + TRUNK_LENGTH + 0.03f, 0);
        const Vec3 centre = nape + Vec3(0, 0.02f + HEAD_RADII.y * physique.head * 0.92f, 0.015f);
        const int head = figure.addJoint("Head", chest, placement(nape));
        // The joint is added first and its index then looked up, so the size lands on the new
        // entry.
        figure.joints[size_t(figure.addJoint("Face", head, placement(centre)))].size = physique.head;

        Sculpt skull = shapes::ball(HEAD_RADII * physique.head, {12});
        skull.transform(placement(centre));
        skull.add(shapes::cylinder(0.062f, 0.055f, 0.12f, 0, {6}), placement(nape));
        skull.add(shapes::ball(Vec3(0.03f, 0.028f, 0.035f), {5}),
                  placement(centre + Vec3(0, -0.025f, 0.18f) * physique.head));
        for (float side : {-1.f, 1.f})
            skull.add(shapes::ball({0.025f, 0.042f, 0.03f}, {4}),
                      placement(centre + Vec3(side * 0.187f, -0.015f, 0) * physique.head));
        skull.shade(100);
        // Neck, nose and ears are already part of the skull here, so one call ties them all
        // rigidly to the head.
        figure.sculpt.add(dyed(skull, physique.skin, head));
    }

    void addArm(float side) {
        const float radius = 0.052f * physique.girth;
        const Vec3 shoulder(side * (0.185f * physique.shoulders * physique.girth + radius * 0.45f), leg + 0.44f, 0);
        // Holds the arms clear of a belly broader than the shoulders: belly 1.5 with shoulders 1
        // gives 0.02 + 0.03 = 0.05 m at the elbow.
        const float flare = side * (0.02f + 0.06f * std::max(0.f, physique.belly - physique.shoulders));
        const Vec3 elbow = shoulder + Vec3(flare, -0.24f, 0);
        const Vec3 wrist = elbow + Vec3(flare / 2, -0.21f, 0);
        const int upper = figure.addJoint(sided("Arm", side), chest, placement(shoulder));
        const int lower = figure.addJoint(sided("Forearm", side), upper, placement(elbow));
        const int hand = figure.addJoint(sided("Hand", side), lower, placement(wrist - Vec3(0, 0.045f, 0)));
        // The shoulder's dome takes two bands, so a short sleeve of three ends 0.62 of the way to
        // the elbow.
        addClothed(limb({{shoulder, Vec2(radius * 1.2f), {chest, upper, 0.8f}},
                         {glm::mix(shoulder, elbow, 0.62f), Vec2(radius * 1.08f), boundTo(upper)},
                         {elbow, Vec2(radius * 0.92f), {upper, lower, 0.5f}},
                         {wrist, Vec2(radius * 0.78f), boundTo(lower)}},
                        6, {1, 0}),
                   physique.shirt,
                   physique.sleeveless    ? 0
                   : physique.longSleeved ? ALL_BANDS
                                          : 3);

        Sculpt mitten = shapes::ball({0.046f, 0.062f, 0.056f}, {6});
        mitten.shade(100);
        // The hand's rest puts the mitten's middle 0.045 below the wrist. Its half height of 0.062
        // takes it up over the open end of the arm.
        mitten.transform(figure.joints[size_t(hand)].rest);
        figure.sculpt.add(dyed(mitten, physique.skin, hand));
    }

    void addLeg(float side) {
        const float radius = 0.075f * physique.girth;
        const Vec3 hip(side * 0.092f * physique.girth, leg, 0);
        const Vec3 ankle(hip.x * 1.08f, ANKLE_HEIGHT, 0);
        // Moved 15 mm forwards, so that the leg has a slight bend at rest.
        const Vec3 knee = glm::mix(hip, ankle, 0.5f) + Vec3(0, 0, 0.015f);
        const int thigh = figure.addJoint(sided("Thigh", side), hips, placement(hip));
        const int shin = figure.addJoint(sided("Shin", side), thigh, placement(knee));
        const int foot = figure.addJoint(sided("Foot", side), shin, placement(ankle));
        const bool bareShins = physique.shorts || physique.skirt;
        const float calf = bareShins ? 0.8f : 1;
        // The flat cap at the hip is band 0. Shorts with two bands therefore end 0.72 of the way
        // down the thigh, and three bands under a skirt reach the knee. A skirt wins over shorts.
        addClothed(limb({{hip, Vec2(radius * 1.12f, radius * 1.3f), {hips, thigh, 0.6f}},
                         {glm::mix(hip, knee, 0.72f), Vec2(radius * 1.05f), boundTo(thigh)},
                         {knee, Vec2(radius * 0.98f * calf), {thigh, shin, 0.5f}},
                         {glm::mix(knee, ankle, 0.3f), Vec2(radius * 0.92f * calf), boundTo(shin)},
                         {ankle, Vec2(radius * 0.8f * calf), {shin, foot, 0.3f}}},
                        7, {0, 0}),
                   physique.skirt.value_or(physique.trousers),
                   physique.skirt    ? 3
                   : physique.shorts ? 2
                                     : ALL_BANDS);

        Sculpt shoe = shapes::dome({0.078f, 0.115f, 0.14f}, {8});
        shoe.shade(70);
        shoe.transform(placement({ankle.x, 0, 0.045f}));
        figure.sculpt.add(dyed(shoe, physique.shoes, foot));
        rig.legs.push_back({.upper = thigh, .lower = shin, .foot = foot});
    }

    const Physique& physique;
    Figure& figure;
    Rig rig;
    const float leg = LEG_LENGTH * physique.legs;
    int hips = 0;
    int chest = 0;
};

}  // namespace

// Takes words in any order. A factor or colour reads its value straight after the word, while a
// cut stands alone. A repeated word overwrites the earlier value, and members that aren't named
// keep their defaults.
Physique::Physique(Line& line, const Palette& palette) {
    while (!line.atEnd()) {
        const std::string word = line.word();
        if (FACTORS.contains(word))
            this->*FACTORS.at(word) = line.positive();
        else if (COLORS.contains(word))
            this->*COLORS.at(word) = palette.read(line);
        else if (EXTRAS.contains(word))
            this->*EXTRAS.at(word) = palette.read(line);
        else if (CUTS.contains(word))
            this->*CUTS.at(word) = true;
        else
            line.fail("a person has no '" + word + "'");
    }
}

Rig buildPerson(const Physique& physique, Figure& figure) {
    figure.skinned = true;
    return PersonBuilder(physique, figure).build();
}

}  // namespace qm::modelling
