/*
 * Throws and draws specks without any work between drawn frames. Playing and stopping only set
 * times; draw first lets catchUp create the specks that have become due, then works out each one's
 * place, size and colour from its age. A speck's stored data therefore never changes after its
 * birth.
 */
#include "platform/render/particles.h"

#include <limits>

#include "platform/render/detail/speck_texture.h"
#include "platform/render/draw_list.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

// Limits the births by rate; a burst is thrown whole, however many specks there are.
constexpr std::size_t MOST_SPECKS = 500;

}  // namespace

void Particles::describe(Type<Particles>& type) {
    type.field("playOnEnable", &Particles::playOnEnable)
        .field("rate", &Particles::rate)
        .field("burst", &Particles::burst)
        .field("duration", &Particles::duration)
        .field("lifetime", &Particles::lifetime)
        .field("speed", &Particles::speed)
        .field("spread", &Particles::spread)
        .field("area", &Particles::area)
        .field("gravity", &Particles::gravity)
        .field("drag", &Particles::drag)
        .field("size", &Particles::size)
        .field("growth", &Particles::growth)
        .field("spin", &Particles::spin)
        .field("variation", &Particles::variation)
        .field("colors", &Particles::colors)
        .field("endColor", &Particles::endColor)
        .field("shape", &Particles::shape)
        .field("additive", &Particles::additive)
        .method("play", &Particles::play)
        .method("stop", &Particles::stop);
}

void Particles::onEnable() {
    WorldDrawing::onEnable();
    // The slot is part of the seed so that emitters in different slots, enabled in the same frame,
    // do not throw alike.
    random = Random(handle().slot + Time::frame());
    specks.clear();
    // Ends any play left from before, since play returns at once while `end` lies ahead, as it
    // does for ever in an endless one.
    stop();
    if (playOnEnable) play();
}

void Particles::play() {
    if (isPlaying()) return;
    nextBirth = Time::now();
    unshownBurst = Time::now();
    const bool endless = duration <= 0 && rate > 0;
    // With no rate and no duration the end is now: the burst is still thrown, and play can be
    // called again at once.
    end = endless ? std::numeric_limits<double>::infinity() : Time::now() + duration;
}

void Particles::stop() {
    // Takes the earlier time, so stopping twice does not move the end later.
    end = std::min(end, Time::now());
}

bool Particles::isPlaying() const {
    return Time::now() < end;
}

/// Throws what has been due since the last frame that was drawn, and is still in the air.
void Particles::catchUp(double now) {
    std::erase_if(specks, [&](const Speck& speck) { return now - speck.birth >= speck.lifetime; });
    // Born at the time of play, not of drawing, so a burst first seen late is already on its way.
    for (int index = 0; unshownBurst && index < burst; ++index) emit(*unshownBurst);
    unshownBurst.reset();

    // Goes back one lifetime at most, as older specks would be gone: with rate 10 and lifetime 1,
    // a minute unseen costs about 10 births, not 600. At rate 0 it follows the clock, so raising
    // the rate later brings no backlog.
    nextBirth = rate > 0 ? std::max(nextBirth, now - lifetime) : now;
    for (; rate > 0 && nextBirth < std::min(now, end) && specks.size() < MOST_SPECKS; nextBirth += 1 / rate) {
        emit(nextBirth);
    }
}

void Particles::emit(double birth) {
    const auto varied = [&](float value) { return value * (1 - variation * random.value()); };
    const auto eitherWay = [&] { return random.range(-1.0f, 1.0f); };
    // Picking the height evenly, rather than the angle, spreads the directions evenly over the
    // sphere's cap. A spread of 180 gives heights from -1 to 1, all round.
    const float rise = random.range(std::cos(glm::radians(spread)), 1.0f);
    const float heading = eitherWay() * PI;
    // Completes a vector of length 1; the max keeps rounding from putting a negative number under
    // the root.
    const float outward = std::sqrt(std::max(1 - rise * rise, 0.0f));
    const Vec3 direction(outward * std::cos(heading), rise, outward * std::sin(heading));

    // Origin and velocity are fixed in world space, so specks in the air do not follow when the
    // object moves or turns.
    specks.push_back({
        .birth = birth,
        .lifetime = varied(lifetime),
        .size = varied(size),
        .angle = spin == 0 ? 0 : eitherWay() * PI,
        .spin = glm::radians(spin) * eitherWay(),
        .origin = object().pointToWorld(area * 0.5f * Vec3{eitherWay(), eitherWay(), eitherWay()}),
        .velocity = object().directionToWorld(direction) * varied(speed),
        .color = colors.empty() ? Color::white() : colors[random.range(0, int(colors.size()))],
    });
}

void Particles::draw(DrawList& list, const Viewpoint& view) {
    catchUp(Time::now());
    const TexturePtr texture = speckTexture(shape);
    list.setAdditive(additive);
    for (const Speck& speck : specks) {
        const auto age = float(Time::now() - speck.birth);
        const float share = age / speck.lifetime;
        // The seconds' worth of first speed covered under drag: with drag 2, an age of 1 counts as
        // about 0.43, and it never passes 0.5. Without drag the formula would divide by zero.
        const float glide = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        const Vec3 position = speck.origin + speck.velocity * glide - UP * (gravity * age * age / 2);
        const Quat turn = glm::angleAxis(speck.angle + speck.spin * age, view.forward);
        const float half = speck.size * lerp(1, growth, share) / 2;

        Color tint = endColor ? lerp(speck.color, *endColor, share) : speck.color;
        // Fades in over the first 6% of life and out over the last 35%: half strength at shares
        // 0.03 and 0.825. From share 1 on it is 0, which hides a burst drawn too late.
        tint.a *= clamp01(share / 0.06f) * clamp01((1 - share) / 0.35f);
        list.addQuad(texture, {.from = Vec2(-half), .to = Vec2(half), .tint = tint}, position, turn * view.right,
                     turn * view.up);
    }
    // The setting stays on the list, so it is put back for whatever is drawn next.
    list.setAdditive(false);
}

}  // namespace qm
