/*
 * Turns a sound setting, either a named group or a list of clips, into one concrete draw of clip,
 * volume and pitch. The codec reads the same setting from short text or from a full record, and
 * `useGroup` decides which source `draw` uses.
 */
#include "world/sounds/animation_sound_serialized.h"

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

float drawBetween(bool random, float min, float max) {
    // Without randomness the maximum is the fixed value and the minimum is ignored. With 0.5 to 1
    // and a drawn 0.25, the result is 0.625.
    return random ? min + rng().value() * (max - min) : max;
}

}  // namespace

void AnimationSoundSerialized::describe(Record<AnimationSoundSerialized>& record) {
    using Self = AnimationSoundSerialized;
    record.field("useGroup", &Self::useGroup)
        .field("group", &Self::group)
        .field("clips", &Self::clips)
        .field("randomVolume", &Self::randomVolume)
        .field("maxVolume", &Self::maxVolume)
        .field("minVolume", &Self::minVolume)
        .field("randomPitch", &Self::randomPitch)
        .field("maxPitch", &Self::maxPitch)
        .field("minPitch", &Self::minPitch);
}

AnimationSoundSerialized::Drawn AnimationSoundSerialized::draw() const {
    Drawn drawn{.volume = drawBetween(randomVolume, minVolume, maxVolume),
                .pitch = drawBetween(randomPitch, minPitch, maxPitch)};
    // Volume and pitch are drawn even when the sound tests false; the clip then keeps its default.
    if (*this) drawn.clip = useGroup ? audio().pick(group) : clips[rng().range(0, static_cast<int>(clips.size()))];
    return drawn;
}

void Codec<AnimationSoundSerialized>::read(const Node& node, AnimationSoundSerialized& sound,
                                           const ReadContext& context) {
    if (node.isText()) {
        // Text counts as a group name if the library has a group with entries under it; otherwise
        // it is parsed as a single clip. Empty text that names no group leaves the clip list
        // empty.
        sound.useGroup = !SoundLibrary::shared().group(node.text()).empty();
        sound.group = sound.useGroup ? node.text() : "";
        sound.clips.clear();
        if (!sound.useGroup && !node.text().empty()) sound.clips.push_back(Sound::parse(node));
        return;
    }
    // The field table is built on the first read of a record and shared by later ones.
    static const auto record = [] {
        Record<AnimationSoundSerialized> described;
        AnimationSoundSerialized::describe(described);
        return described;
    }();
    if (node.has("group")) sound.useGroup = true;  // unless the data goes on to say otherwise
    // When both keys are present the group wins, and with neither `useGroup` keeps its value. Both
    // guesses come before the fields are read, so an explicit `useGroup` entry overrides them.
    if (node.has("clips") && !node.has("group")) sound.useGroup = false;
    for (const Node::Entry& entry : node.entries()) record.fields.read(sound, entry, context);
}

}  // namespace qm
