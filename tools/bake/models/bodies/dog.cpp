/*
 * Turns a breed's proportions into a dog: a tree of joints, grips for accessories and one skin,
 * plus a rig that sums up the legs and size. Lengths are worked out from the breed first; each
 * body part then adds its joints, lofts its shape over them and binds the corners to them by
 * index. The trunk must come first and the neck second, because later parts hang from the joints
 * these store. Head details are shaped around a head of radius 1 and moved into place afterwards.
 * Resizing the whole figure comes last.
 */
#include "bake/models/bodies/dog.h"

#include <cmath>

#include "bake/models/bodies/coat.h"
#include "bake/models/bodies/limb.h"
#include "bake/models/shapes.h"

namespace qm::modelling {
namespace {

// The starter dog, in metres. Accessories are modelled to fit it; the other dogs' grips scale them.
constexpr float LEG_LENGTH = 0.28f;
constexpr float BACK_LENGTH = 0.3f;
constexpr float CHEST_RADIUS = 0.125f;
constexpr float NECK_RADIUS = 0.085f;
constexpr float HEAD_RADIUS = 0.125f;
constexpr float LEG_RADIUS = 0.036f;
constexpr float PAW_HEIGHT = 0.034f;

Sculpt smoothBall(Vec3 radii, int sides, const Mat4& where) {
    Sculpt ball = shapes::ball(radii, {sides});
    ball.shade(100);
    ball.transform(where);
    return ball;
}

// Good for one build, as a second call would add all joints and legs again. It holds references,
// so breed, palette and figure must outlive it.
class DogBuilder {
public:
    DogBuilder(const Breed& breed, const Palette& palette, Figure& figure)
        : breed(breed), palette(palette), figure(figure) {}

    Rig build() {
        // Sets `hips` and `chest`; addNeck then needs `chest` and sets `neck` and `head`. The
        // parts below use these indices, so both calls stay in front.
        addTrunk();
        addNeck();
        addHead();
        addMouth();
        addTail();
        // Left goes first, so `rig.legs` holds left fore, left hind, right fore, right hind.
        for (float side : {-1.f, 1.f}) {
            addEye(side);
            addEar(side);
            addForeleg(side);
            addHindleg(side);
        }
        // Every part is placed at unscaled size, so this follows the last one. The rig's lengths
        // are multiplied separately to match.
        figure.resize(breed.size);
        rig.unit = leg * breed.size;
        rig.span = back * breed.size;
        // 1 for a scaled leg of 0.28 m and more for a shorter one: 0.07 m gives sqrt(4) = 2. The
        // length must be above zero.
        rig.strideScale = std::sqrt(LEG_LENGTH / rig.unit);
        return rig;
    }

private:
    int joint(const std::string& name, int parent, Vec3 position) {
        return figure.addJoint(name, parent, placement(position));
    }

    void grip(const std::string& name, int parent, const Mat4& where, float size) {
        figure.joints.push_back({.name = name, .parent = parent, .rest = where, .size = size, .isGrip = true});
    }

    // Takes uv local to the region and maps it into the coat, so each corner must pass through
    // once only. Bindings stay as they come, so the sculpt has to bring its own.
    void addFur(Sculpt sculpt, CoatRegion region) {
        for (Face& face : sculpt.faces) face.material = breed.coat;
        sculpt.forEachCorner([&](Corner& corner) { corner.uv = coatUv(region, corner.uv); });
        figure.sculpt.add(sculpt);
    }

    /// Something in one colour of the coat: the one at a point of a region.
    void addTuft(Sculpt sculpt, int bone, CoatRegion region, Vec2 at, Vec3 tint = Vec3(1)) {
        // One shared uv gives the whole piece a single coat colour. dyed() then replaces every
        // binding, so shapes passed here can leave theirs out, as the cheek tufts do.
        sculpt.forEachCorner([&](Corner& corner) { corner.uv = at; });
        addFur(dyed(std::move(sculpt), tint, bone), region);
    }

    void addPlain(Sculpt sculpt, int bone, Vec3 color) {
        addTuft(std::move(sculpt), bone, CoatRegion::Plain, Vec2(0.5f), color);
    }

    void addPompom(Vec3 centre, Vec3 radii, int bone) {
        Sculpt ball = shapes::ball(radii, {radii.x > 0.1f ? 12 : 8});
        // Noise is sampled before the ball is moved, so the bumps depend on its shape and not its
        // place. Shading comes after, to follow the bumps.
        ball.forEachCorner([](Corner& corner) { corner.position *= 1 + 0.07f * noiseAt(corner.position); });
        ball.shade(100);
        ball.transform(placement(centre));
        addTuft(ball, bone, CoatRegion::Fluff, Vec2(0.5f));
    }

    void addTrunk() {
        hips = joint("Hips", 0, {0, spine, -back / 2});
        chest = joint("Chest", hips, {0, spine, 0});
        // The back stays level, so a slimmer section tucks the belly up.
        const auto section = [&](float along, float radius, float blend, float sag = 0) {
            // The centre drops as the radius grows, so the top stays at spine + 0.1125 - sag. A
            // negative sag lifts it: -0.012 raises the back by 12 mm.
            const Vec3 centre(0, spine + CHEST_RADIUS * 0.9f - radius - sag, along * back);
            return Section{centre, {radius * 0.94f * breed.width, radius}, {hips, chest, blend}};
        };
        const float waist = 0.096f * breed.waist;
        // From rump to chest the blend climbs from 0, all hips, to 1, all chest. With 14 sides
        // each dome adds three slices that count in u, so the first section lies at u = 3/11, not
        // 0.
        addFur(limb({section(-0.52f, rump, 0), section(-0.34f, glm::mix(rump, waist, 0.5f), 0.05f, 0.002f),
                     section(-0.14f, waist, 0.3f, 0.007f), section(0.08f, glm::mix(waist, ribs, 0.62f), 0.75f, 0.004f),
                     section(0.3f, ribs, 1, -0.004f), section(0.48f, ribs * 0.98f, 1, -0.012f)},
                    14, {0.9f, 0.88f}),
               CoatRegion::Body);
        if (breed.pompoms > 0)
            addPompom({0, spine, back * 0.36f}, Vec3(1.2f, 1.2f, 1.3f) * ribs * breed.pompoms, chest);
        if (breed.skirt > 0) addSkirt();

        // These three hang from joint 0 and not from the hips, so a pose of the trunk doesn't
        // carry them along.
        joint("Follow", 0, {0, spine, 0});
        joint("Attack", 0, {0, std::min(spine, 0.2f), back / 2});
        joint("Reach", 0, {0, 0, back / 2 + 0.26f});
    }

    /// Long hair that hangs from the flanks.
    void addSkirt() {
        const float drop = 0.07f * breed.skirt;
        // The four tufts overlap: they stand 0.28 of the back apart and reach at least 0.3 * 0.85
        // = 0.255 of it either way. Clamping keeps the end blends valid: 0.42 gives 1.22, cut to
        // 1.
        for (float along : {-0.42f, -0.14f, 0.14f, 0.42f}) {
            const float radius = glm::mix(rump, ribs, along + 0.5f);
            const Binding binding{hips, chest, clamp01(0.55f + along * 1.6f)};
            const Vec2 radii(radius * breed.width, back * 0.3f);
            Sculpt hair = limb({{{0, spine + 0.03f, along * back}, radii * 0.85f, binding},
                                {{0, spine - drop, along * back}, radii * 1.05f, binding, drop * 0.6f}},
                               12, {0, 0});
            hair.forEachCorner([&](Corner& corner) { corner.uv = {0.5f + along * 0.45f, 0.27f}; });
            addFur(hair, CoatRegion::Body);
        }
    }

    void addNeck() {
        const Vec3 root(0, spine + 0.01f, back * 0.45f);
        const Vec3 top = skull + Vec3(0, -0.25f, -0.3f) * HEAD_RADIUS * breed.head;
        neck = joint("Neck", chest, root);
        head = joint("Head", neck, top);
        // The slimmer of body and head decides. With chest * width = 1.2 and head * skull = 0.9,
        // the factor is 0.9 * 1.1 = 0.99.
        const float radius = NECK_RADIUS * std::min(breed.chest * breed.width, breed.head * breed.skull * 1.1f);
        const auto at = [&](float along) { return glm::mix(root, top, along); };
        addFur(limb({{at(0), Vec2(radius * 1.2f), {chest, neck, 0.3f}},
                     {at(0.35f), Vec2(radius * 1.06f), {chest, neck, 0.85f}},
                     {at(0.7f), Vec2(radius * 0.96f), {neck, head, 0.3f}},
                     {at(1), Vec2(radius * 0.92f), {neck, head, 0.8f}}},
                    10, {0.5f, 0.5f}),
               CoatRegion::Neck);

        // Used for both the ruff's section at 0.52 and the grip at the same point, so a collar
        // fits around the hair.
        const float collar = radius * (1 + 0.2f * breed.ruff);
        if (breed.ruff > 0) {
            const float full = radius * (1.2f + 0.36f * breed.ruff);
            const Vec3 bib(0, -0.015f, 0.02f);
            // Runs downwards, opposite to the neck, so that the shag on its last section pulls the
            // hem towards the chest.
            addFur(limb({{at(0.85f), Vec2(radius), {neck, head, 0.4f}},
                         {at(0.52f), Vec2(collar), boundTo(neck)},
                         {at(0.25f) + bib, Vec2(full * 0.95f), {chest, neck, 0.6f}},
                         {at(-0.05f) + bib * 1.5f, Vec2(full), {chest, neck, 0.2f}, 0.035f}},
                        16, {0, 0.5f}),
                   CoatRegion::Fluff);
        }
        const float lean = glm::degrees(std::atan2(top.z - root.z, top.y - root.y));
        grip("CollarGrip", neck, placement(at(0.52f), {lean, 0, 0}), collar / NECK_RADIUS);
    }

    /// From the space of a head of radius 1 at the origin.
    Mat4 headSpace() const { return placement(skull, Vec3(0), HEAD_RADIUS * breed.head * Vec3(breed.skull, 1, 1)); }

    Vec3 onHead(Vec3 point) const { return Vec3(headSpace() * Vec4(point, 1)); }

    Sculpt inHead(Sculpt sculpt) const {
        sculpt.transform(headSpace());
        return sculpt;
    }

    void addHead() {
        Sculpt cranium = limb({{{0, 0, -0.08f}, {1, 0.93f}, boundTo(head)}, {{0, 0, 0.12f}, {1, 0.93f}, boundTo(head)}},
                              16, {0.9f, 0.88f});
        // Narrows the top to 0.907 at y = 0.93 and widens the bottom to 1.093 at y = -0.93. It
        // must precede inHead, while y still counts from the head's middle.
        cranium.forEachCorner([](Corner& corner) { corner.position.x *= 1 - 0.1f * corner.position.y; });
        addFur(inHead(cranium), CoatRegion::Head);

        if (breed.cheeks > 0) {
            for (float side : {-1.f, 1.f}) {
                for (float droop : {0.f, 1.f}) {
                    Sculpt tuft = limb({{Vec3(0), {0.42f, 0.34f}},
                                        {{0, 0, 0.3f * breed.cheeks}, {0.27f, 0.2f}},
                                        {{0, 0, 0.62f * breed.cheeks}, Vec2(0.03f)}},
                                       6, {0, 1});
                    tuft.transform(placement({side * (0.78f - 0.12f * droop), -0.22f - 0.26f * droop, 0.08f},
                                             {12 + 26 * droop, side * 104, 0}));
                    addTuft(inHead(tuft), head, CoatRegion::Head, {0.6f, 0.33f});
                }
            }
        }
        const float topknot = breed.pompoms * HEAD_RADIUS * breed.head;
        if (topknot > 0) addPompom(onHead({0, 0.72f, -0.1f}), Vec3(0.78f, 0.55f, 0.78f) * topknot, head);
        grip("HatGrip", head, placement(onHead({0, 0.82f + 0.25f * breed.pompoms, 0})), breed.head * breed.skull);
        grip("GlassesGrip", head, placement(onHead({0, 0.24f, 1.02f})), breed.head * breed.skull);
    }

    void addMouth() {
        const float thick = breed.snout;
        // In head radii, 1.27 at muzzle = 1. Nose, jaw, tongue and whiskers are measured from it,
        // so they follow the muzzle's length.
        const float tip = 0.85f + 0.42f * breed.muzzle;
        const Binding upper = boundTo(head);
        addFur(inHead(limb({{{0, -0.22f, 0.55f}, Vec2(0.54f, 0.38f) * thick, upper},
                            {{0, -0.255f, glm::mix(0.55f, tip, 0.55f)}, Vec2(0.47f, 0.31f) * thick, upper},
                            {{0, -0.265f, tip}, Vec2(0.41f, 0.28f) * thick, upper}},
                           12, {0, 0.95f})),
               CoatRegion::Muzzle);
        const Vec3 nose(0, -0.265f + 0.15f * thick, tip + 0.21f * thick);
        Sculpt button = smoothBall(Vec3(0.19f, 0.135f, 0.13f) * thick, 8, Mat4(1));
        // Widens the button's top and narrows its bottom, by about 1.3 and 0.7 at thick = 1. The
        // factor needs y from the button's own middle, so `nose` is added after it.
        button.forEachCorner([&](Corner& corner) {
            corner.position = corner.position * Vec3(1 + 2.2f * corner.position.y, 1, 1) + nose;
        });
        addPlain(inHead(button), head, palette.color("black"));
        addPlain(inHead(smoothBall(Vec3(0.06f, 0.025f, 0.035f) * thick, 5,
                                   placement(nose + Vec3(0.03f, 0.1f, 0.06f) * thick))),
                 head, palette.color("steel"));

        const float lip = -0.265f - 0.24f * thick;
        const int jaw = joint("Jaw", head, onHead({0, lip, 0.45f}));
        addFur(inHead(limb({{{0, lip - 0.05f, 0.42f}, Vec2(0.42f, 0.2f) * thick, boundTo(jaw)},
                            {{0, lip - 0.04f, tip - 0.03f}, Vec2(0.29f, 0.12f) * thick, boundTo(jaw)}},
                           8, {0, 1.4f})),
               CoatRegion::Jaw);
        const Vec3 mouth(0, lip + 0.04f, (0.4f + tip) / 2);
        addPlain(inHead(smoothBall({0.33f * thick, 0.11f, (tip - 0.3f) / 2}, 8, placement(mouth))), jaw,
                 palette.color("maroon"));
        const int tongue = joint("Tongue", jaw, onHead({0, lip + 0.1f, tip - 0.25f}));
        addPlain(inHead(limb({{{0, lip + 0.13f, tip - 0.42f}, {0.15f, 0.04f}},
                              {{0, lip + 0.14f, tip - 0.12f}, {0.19f, 0.045f}},
                              {{0, lip + 0.1f, tip + 0.04f}, {0.16f, 0.04f}}},
                             6, {0, 2})),
                 tongue, palette.color("pink") * Vec3(1, 0.85f, 0.8f));
        // Hangs from the head and not the jaw, so it stays put when the jaw turns.
        joint("Mouth", head, onHead({0, lip, tip}));
        for (float side : {-1.f, 1.f}) addWhiskers(side, {side * 0.27f * thick, lip + 0.08f, tip - 0.08f});
    }

    void addWhiskers(float side, Vec3 lip) {
        if (breed.jowls > 0) {
            const Vec3 radii = Vec3(0.27f, 0.36f, 0.33f) * breed.jowls;
            addTuft(inHead(smoothBall(radii, 8, placement(lip, {0, 0, side * 16}))), head, CoatRegion::Muzzle,
                    {0.55f, 0.3f});
        }
        if (breed.beard > 0) {
            // The shag is in head units here: 0.2 becomes 0.025 m on a head of radius 0.125.
            Sculpt hair = limb({{{0, 0.15f, 0}, {0.16f, 0.3f}}, {{0, -0.3f * breed.beard, 0}, {0.2f, 0.34f}, {}, 0.2f}},
                               8, {0.6f, 0.3f});
            hair.transform(placement(lip, {-8, 0, side * 14}));
            addTuft(inHead(hair), head, CoatRegion::Muzzle, {0.55f, 0.3f});
        }
    }

    void addEye(float side) {
        const Vec3 centre(side * 0.41f, 0.25f, 0.8f);
        const int eye = joint(sided("Eye", side), head, onHead(centre));
        const Mat4 socket = placement(centre, {-13, side * 27, 0});
        // Radii are width, height and depth as seen from the front. A dome rises along y, so the
        // last two are swapped, and the 90 degree turn then points it out of the socket.
        const auto layer = [&](Vec3 radii, Vec3 offset, int sides, Vec3 color) {
            Sculpt lens = shapes::dome({radii.x, radii.z, radii.y}, {sides});
            lens.shade(60);
            lens.transform(socket * placement(offset, {90, 0, 0}));
            addPlain(inHead(lens), eye, color);
        };
        // Each layer must peak ahead of the one before or it would be hidden: offset plus depth
        // gives 0.08, 0.11, 0.128 and 0.138.
        layer({0.225f, 0.255f, 0.1f}, {0, 0, -0.02f}, 12, Vec3(1));
        layer({0.178f, 0.205f, 0.085f}, {-side * 0.028f, -0.008f, 0.025f}, 12, breed.eyes);
        layer({0.125f, 0.148f, 0.06f}, {-side * 0.034f, -0.008f, 0.068f}, 10, palette.color("black") * 0.6f);
        // The 0.045 isn't multiplied by `side`, so both glints lie towards the same side, as from
        // one light.
        layer({0.052f, 0.058f, 0.03f}, {-side * 0.03f + 0.045f, 0.07f, 0.108f}, 6, Vec3(1));
    }

    void addEar(float side) {
        const Appendage& ear = breed.ear;
        const float seat = glm::radians(ear.seat);
        const Vec3 root = onHead({side * 0.92f * std::sin(seat), 0.9f * std::cos(seat), -0.08f});
        // Both ears use the same points and turn; the factor `side` on x mirrors the left one.
        // Only the head's scale applies, so the points are in metres.
        const Mat4 space = placement(root, Vec3(0), breed.head * Vec3(side, 1, 1)) * placement(Vec3(0), ear.turn);
        // The roll that lifts a hanging ear sideways would cross two upright ones: turned like this, it lays them back.
        const Vec3 axes(0, ear.points[2].y > 0 ? -side * 105 : 0, 0);
        const int base = figure.addJoint(sided("Ear", side), head, placement(root, axes));
        const Vec3 middle = space * Vec4(0, ear.points[2].y, ear.points[2].x, 1);
        const int tip = figure.addJoint(sided("EarTip", side), base, placement(middle, axes));
        // One entry for each point from root to tip, so an ear has three to five points; EarTip
        // sits at the third, where the blend is even.
        const Binding bindings[] = {{head, base, 0.3f}, boundTo(base), {base, tip, 0.5f}, boundTo(tip), boundTo(tip)};

        std::vector<Section> sections;
        for (Vec3 point : ear.points)
            sections.push_back(
                {{0, point.y, point.x}, {point.z, point.z * ear.flatness}, bindings[sections.size()], ear.shag});
        // Cap height counts in the smaller radius, so dividing by the flatness keeps the dome at
        // half the wider one: at 0.25 it's 2 * 0.25 = 0.5. The flatness must not be 0.
        Sculpt sculpt = limb(sections, 8, {0, 0.5f / ear.flatness});
        sculpt.transform(space);
        addFur(sculpt, CoatRegion::Ear);
    }

    void addTail() {
        const Vec3 root(0, spine + CHEST_RADIUS * 0.9f - rump * 0.48f, -back * 0.52f - rump * 0.62f);
        const auto at = [&](size_t i) { return root + Vec3(0, breed.tail.points[i].y, breed.tail.points[i].x); };
        const int first = joint("Tail1", hips, root);
        const int second = joint("Tail2", first, glm::mix(at(1), at(2), 0.6f));
        const int third = joint("Tail3", second, glm::mix(at(3), at(4), 0.3f));
        // Read by point index, so a tail has at most six points. The joints above need the first
        // five, and a pompom needs the sixth.
        const Binding bindings[] = {{hips, first, 0.4f},   {first, second, 0.1f}, {first, second, 0.7f},
                                    {second, third, 0.4f}, boundTo(third),        boundTo(third)};
        std::vector<Section> sections;
        for (size_t i = 0; i < breed.tail.points.size(); ++i)
            sections.push_back(
                {at(i), Vec2(breed.tail.points[i].z), bindings[i], i >= 2 && i <= 4 ? breed.tail.shag : 0});
        addFur(limb(sections, 8, {0, 1.2f}), CoatRegion::Tail);
        if (breed.tail.pompom) addPompom(at(5), Vec3(0.055f), third);
    }

    int addPaw(const std::string& name, int parent, Vec3 ankle, CoatRegion region) {
        const int paw = joint("Paw" + name, parent, ankle);
        const float size = breed.bone;
        const Vec3 sole(ankle.x, 0, ankle.z + 0.014f * size);
        Sculpt foot = smoothBall(Vec3(0.045f, 0.036f, 0.056f) * size, 10, placement(sole + Vec3(0, 0.024f * size, 0)));
        // Flattens the sole: at size 1 the ball reaches down to 0.024 - 0.036 = -0.012, and that
        // part is pushed up to the ground.
        foot.forEachCorner([](Corner& corner) { corner.position.y = std::max(corner.position.y, 0.f); });
        addTuft(foot, paw, region, {0.97f, 0.25f});
        // Seen from behind with every stride.
        addPlain(smoothBall(Vec3(0.024f, 0.003f, 0.028f) * size, 6, placement(sole + Vec3(0, 0.001f, 0))), paw,
                 palette.color("salmon"));
        if (breed.pompoms > 0)
            addPompom(ankle + Vec3(0, 0.045f, 0), Vec3(0.052f, 0.045f, 0.052f) * breed.pompoms, parent);
        grip("Shoe" + name, paw, placement(sole), size);
        return paw;
    }

    void addForeleg(float side) {
        // Half the trunk's width less 1.28 shanks. The upper arm is 1.3 shanks to either side, so
        // its outer face ends nearly flush with the ribs.
        const float x = side * (ribs * breed.width * 0.94f - shank * 1.28f);
        const Vec3 shoulder(x, leg, back * 0.46f);
        const Vec3 wrist(x, PAW_HEIGHT, shoulder.z + 0.005f);
        // Set back from the straight line between shoulder and wrist, while a hind knee is set
        // forwards; only forelegs pass `knee` as -1.
        const Vec3 elbow = glm::mix(shoulder, wrist, 0.46f) - Vec3(0, 0, leg * 0.075f);
        const int upper = joint(sided("Arm", side), chest, shoulder);
        const int lower = joint(sided("Forearm", side), upper, elbow);
        const int paw = addPaw(sided("F", side), lower, wrist, CoatRegion::Foreleg);
        addFur(limb({{shoulder + Vec3(-side * 0.004f, 0.03f, 0), shank * Vec2(1.3f, 1.65f), {chest, upper, 0.5f}},
                     {glm::mix(shoulder, elbow, 0.45f), shank * Vec2(1.3f, 1.5f), boundTo(upper)},
                     {elbow, shank * Vec2(1.08f, 1.16f), {upper, lower, 0.5f}},
                     {glm::mix(elbow, wrist, 0.4f), Vec2(shank * 0.97f), boundTo(lower)},
                     {glm::mix(elbow, wrist, 0.8f), Vec2(shank * 0.92f), boundTo(lower)},
                     {wrist, Vec2(shank * 0.98f), {lower, paw, 0.7f}}},
                    8, {1, 0}),
               CoatRegion::Foreleg);
        rig.legs.push_back({.upper = upper, .lower = lower, .foot = paw, .knee = -1});
    }

    void addHindleg(float side) {
        const float x = side * (rump * breed.width * 0.94f - shank * 0.95f);
        const Vec3 hip(x, leg + 0.02f, -back * 0.53f);
        // The leg zigzags: at leg = 0.28 the knee lies 22 mm ahead of the hip, the heel 36 mm
        // behind it and the toe 28 mm behind it, at heights of about 0.2, 0.11 and 0.034.
        const Vec3 toe(x * 1.08f, PAW_HEIGHT, hip.z - leg * 0.1f);
        const Vec3 knee(x * 1.06f, glm::mix(hip.y, toe.y, 0.38f), hip.z + leg * 0.08f);
        const Vec3 heel(toe.x, glm::mix(hip.y, toe.y, 0.72f), toe.z - leg * 0.03f);
        const int thigh = joint(sided("Thigh", side), hips, hip);
        const int shin = joint(sided("Shin", side), thigh, knee);
        const int hock = joint(sided("Hock", side), shin, heel);
        const int paw = addPaw(sided("B", side), hock, toe, CoatRegion::Hindleg);
        addFur(limb({{hip + Vec3(-side * 0.006f, 0.025f, 0), shank * Vec2(1.35f, 2), {hips, thigh, 0.75f}},
                     {glm::mix(hip, knee, 0.55f), shank * Vec2(1.45f, 1.95f), boundTo(thigh)},
                     {knee - Vec3(0, 0, shank * 0.3f), shank * Vec2(1.2f, 1.5f), {thigh, shin, 0.3f}},
                     {heel + Vec3(0, shank * 0.2f, shank * 0.1f), shank * Vec2(0.95f, 1), {shin, hock, 0.75f}},
                     {glm::mix(heel, toe, 0.6f), Vec2(shank * 0.92f), boundTo(hock)},
                     {toe, Vec2(shank * 0.98f), {hock, paw, 0.7f}}},
                    8, {1, 0}),
               CoatRegion::Hindleg);
        rig.legs.push_back({.upper = thigh, .lower = shin, .hock = hock, .foot = paw});
    }

    const Breed& breed;
    const Palette& palette;
    Figure& figure;
    Rig rig;

    // Members are initialised in the order declared: `spine` reads `leg`, `skull` reads `spine`
    // and `back`, and all read `breed`. Moving one above what it reads would use an unset value.
    const float leg = LEG_LENGTH * breed.legs;
    const float back = BACK_LENGTH * breed.length;
    const float ribs = CHEST_RADIUS * breed.chest;
    const float rump = 0.106f * glm::mix(breed.waist, breed.chest, 0.35f);
    const float shank = LEG_RADIUS * breed.bone;
    const float spine = leg + 0.045f;
    // The middle of the head. With all factors at 1 it's (0, 0.53, 0.26); a longer neck raises it
    // twice as fast as it moves it forwards.
    const Vec3 skull = Vec3(0, spine + 0.045f, back / 2 + 0.04f) + Vec3(0, 0.1f, 0.05f) * breed.neck +
                       Vec3(0, 0.06f, 0.02f) * breed.head;
    // Joint indices. 0 is also the joint that the hips hang from, so a part added too early would
    // be tied to that.
    int hips = 0;
    int chest = 0;
    int neck = 0;
    int head = 0;
};

}  // namespace

Rig buildDog(const Breed& breed, const Palette& palette, Figure& figure) {
    figure.skinned = true;
    return DogBuilder(breed, palette, figure).build();
}

}  // namespace qm::modelling
