/*
 * Turns the text of clips and poses into closures that add to the motions of a figure's joints,
 * then samples their sum into frames. read() takes one heading and passes the lines under it to
 * readLine(), which stores terms and calls. sample() later runs a clip's terms in order on fresh
 * motions for each frame, and the rig makes a pose of the result. Terms hold copies of the curves
 * and terms that they use, so a later entry can build on an earlier one.
 */
#include "bake/models/clip_sheet.h"

#include <cmath>

namespace qm::modelling {
namespace {

constexpr float FRAMES_PER_SECOND = 30;
constexpr int LEAST_FRAMES = 32;

/// One number of a joint's motion. A `sided` one changes its sign on the left of a pair.
struct Channel {
    void (*add)(Motion&, float);
    bool sided = false;
};

// The channels marked true reverse when left and right are exchanged: x, yaw and roll. mirror()
// negates the same three, so the two must stay in step.
const std::map<std::string, Channel> CHANNELS = {
    {"x", {[](Motion& m, float v) { m.move.x += v; }, true}},
    {"y", {[](Motion& m, float v) { m.move.y += v; }}},
    {"z", {[](Motion& m, float v) { m.move.z += v; }}},
    {"pitch", {[](Motion& m, float v) { m.turn.x += v; }}},
    {"yaw", {[](Motion& m, float v) { m.turn.y += v; }, true}},
    {"roll", {[](Motion& m, float v) { m.turn.z += v; }, true}},
    {"grow", {[](Motion& m, float v) { m.grow += v; }}},
    {"widen", {[](Motion& m, float v) { m.grow.x += v; }}},
    {"heighten", {[](Motion& m, float v) { m.grow.y += v; }}},
    {"lengthen", {[](Motion& m, float v) { m.grow.z += v; }}},
    {"rise", {[](Motion& m, float v) { m.rise += v; }}},
    {"carried", {[](Motion& m, float v) { m.carried += v; }}},
};

/// How feet move: back along the ground at the body's speed, then forwards through the air.
struct Gait {
    float sweep = 1;    // how far a planted foot travels, in leg lengths
    float duty = 0.5f;  // the share of the cycle that it is planted
    float lift = 0.2f;
    float curl = 0;  // degrees that it tips over as it leaves the ground

    void move(Motion& foot, float phase, float weight) const {
        if (phase < duty) {
            // The offset runs evenly from half a sweep ahead to half a sweep behind. With sweep 1
            // and duty 0.5, phase 0 gives 0.5 and phase 0.25 gives 0. At phase 0.5 the other
            // branch takes over at -0.5, without a jump.
            foot.move.z += weight * sweep * (0.5f - phase / duty);
            return;
        }
        const float t = (phase - duty) / (1 - duty);
        // The eased step below has no slope at t 0 and 1, so this supplies the speed of the ground
        // there, and the foot leaves and lands without a jerk. With duty 0.5 the factor is 1; the
        // cap of 2.2 takes hold when duty is under 0.3125.
        const float followThrough = std::min((1 - duty) / duty, 2.2f) * t * (1 - t) * (1 - 2 * t);
        const float arc = std::sin(PI * t);
        foot.move.z += weight * sweep * (t * t * (3 - 2 * t) - 0.5f - followThrough);
        foot.move.y += weight * lift * arc;
        foot.turn.x += weight * curl * arc * (1.5f - 1.8f * t);
    }
};

}  // namespace

void ClipSheet::read(Line heading) {
    const std::string kind = heading.word();
    if (kind != "clip" && kind != "pose") heading.fail("expected 'clip' or 'pose'");
    Entry entry;
    entry.name = heading.word();
    if (std::ranges::count(entries, entry.name, &Entry::name) > 0) heading.fail("this name is taken");
    if (kind == "clip" && heading.atNumber()) entry.length = heading.positive();
    entry.loop = heading.accept("loop");
    if (!heading.atEnd()) heading.fail("'" + heading.peek() + "' is one word too many");

    for (const Line& line : heading.children()) readLine(line, entry);
    // Length 0 marks a pose, so a clip must have another by now. The check waits for the children
    // because a gait line sets the length.
    if (kind == "clip" && entry.length == 0) heading.fail("a clip needs its length in seconds, or a gait");
    entries.push_back(std::move(entry));
}

void ClipSheet::readLine(Line line, Entry& entry) const {
    if (line.accept("call")) {
        const std::string method = line.word();
        // Times stay shares of the clip here, since a later gait line may still change the length.
        // sample() turns them into seconds.
        do entry.calls.push_back({line.number(), method});
        while (!line.atEnd());
        return;
    }
    Term term = line.accept("with") ? readWith(line) : line.accept("gait") ? readGait(line, entry) : readChannels(line);
    if (line.accept("between")) {
        const Vec2 times = line.vec2();
        if (times.x >= times.y) line.fail("the times of 'between' must rise");
        // The capture copies the old term before the assignment replaces it, so the new term wraps
        // the old one and does not call itself. The window scales the weight and leaves the time
        // alone.
        term = [term, window = windowCurve(times.x, times.y)](Motions& motions, float time, float weight) {
            term(motions, time, weight * window(time));
        };
    }
    if (!line.atEnd()) line.fail("'" + line.peek() + "' means nothing here");
    entry.terms.push_back(std::move(term));
}

ClipSheet::Term ClipSheet::readWith(Line& line) const {
    const std::string name = line.word();
    const auto other = std::ranges::find(entries, name, &Entry::name);
    if (other == entries.end()) line.fail("there is no clip or pose '" + name + "' above");
    const std::vector<Term> terms = line.accept("mirrored") ? std::vector{mirror(other->terms)} : other->terms;
    const float cycles = line.accept("times") ? line.positive() : 1;
    const ClipCurve amount = line.atEnd() || line.peek() == "between" ? [](float) { return 1.f; } : readCurve(line);
    return [terms, cycles, amount](Motions& motions, float time, float weight) {
        // The inner time restarts with each cycle while the amount follows the outer time: with 2
        // cycles, time 0.75 becomes 0.5. One cycle skips this because fract(1) is 0, which would
        // end the clip on the other's first moment.
        const float inner = cycles == 1 ? time : glm::fract(time * cycles);
        for (const Term& term : terms) term(motions, inner, weight * amount(time));
    };
}

ClipSheet::Term ClipSheet::mirror(const std::vector<Term>& terms) const {
    std::vector<size_t> twins;
    for (const Joint& each : figure.joints) {
        const char side = each.name.back();
        const std::string stem = each.name.substr(0, each.name.size() - 1);
        const int twin = side == 'L' ? figure.find(stem + 'R') : side == 'R' ? figure.find(stem + 'L') : -1;
        // A joint without a twin maps to itself: the size before the push is its own index.
        twins.push_back(twin >= 0 ? size_t(twin) : twins.size());
    }
    const auto reflect = [twins](Motions& motions) {
        const Motions before = motions;
        for (size_t i = 0; i < motions.size(); ++i) {
            motions[i] = before[twins[i]];
            motions[i].move.x *= -1;
            motions[i].turn *= Vec3(1, -1, -1);
        }
    };
    // Reflecting twice restores what earlier terms added, so just the share added in between comes
    // out mirrored. A move.x of 0.2 meant for a joint ending in R lands as -0.2 on its L twin.
    return [terms, reflect](Motions& motions, float time, float weight) {
        reflect(motions);
        for (const Term& term : terms) term(motions, time, weight);
        reflect(motions);
    };
}

ClipSheet::Term ClipSheet::readGait(Line& line, Entry& entry) const {
    const float speed = line.positive();
    Gait gait;
    std::vector<std::pair<int, float>> footfalls;
    while (!line.atEnd()) {
        const std::string word = line.word();
        if (word == "sweep")
            gait.sweep = line.positive();
        else if (word == "duty")
            gait.duty = line.positive();
        else if (word == "lift")
            gait.lift = line.number();
        else if (word == "curl")
            gait.curl = line.number();
        else
            footfalls.emplace_back(joint(word, line), line.number());
    }
    gait.duty /= rig.strideScale;
    if (gait.duty >= 1) line.fail("a foot must leave the ground: lower the duty");
    // A planted foot covers sweep * unit in duty * length seconds, and this length makes that
    // match the speed. Sweep 1, unit 0.8, duty 0.5 and speed 1.6 give 1 second. It replaces a
    // length from the heading.
    entry.length = gait.sweep * rig.unit / gait.duty / speed;
    return [gait, footfalls](Motions& motions, float time, float weight) {
        // fract() also wraps times below 0: a foot that lands at 0.5 is at phase 0.6 when the time
        // is 0.1.
        for (const auto& [foot, lands] : footfalls) gait.move(motions[size_t(foot)], glm::fract(time - lands), weight);
    };
}

ClipSheet::Term ClipSheet::readChannels(Line& line) const {
    struct Drive {
        int joint;
        Channel channel;
        float sign;
        ClipCurve curve;
    };
    const std::string target = line.word();
    const bool pair = target.ends_with('*');
    const std::string stem = target.substr(0, target.size() - 1);
    std::vector<Drive> drives;
    do {
        const auto channel = CHANNELS.find(line.peek());
        if (channel == CHANNELS.end())
            line.fail("expected a channel such as 'y' or 'pitch', not '" + line.peek() + "'");
        line.word();
        const ClipCurve curve = readCurve(line);
        drives.push_back({joint(pair ? stem + "R" : target, line), channel->second, 1, curve});
        if (pair) drives.push_back({joint(stem + "L", line), channel->second, channel->second.sided ? -1.f : 1, curve});
    } while (!line.atEnd() && line.peek() != "between");
    return [drives](Motions& motions, float time, float weight) {
        for (const Drive& drive : drives)
            drive.channel.add(motions[size_t(drive.joint)], weight * drive.sign * drive.curve(time));
    };
}

int ClipSheet::joint(const std::string& name, const Line& line) const {
    const int index = figure.find(name);
    if (index < 0) line.fail("the model has no node '" + name + "'");
    return index;
}

std::vector<SampledClip> ClipSheet::sample() const {
    std::vector<SampledClip> clips;
    for (const Entry& entry : entries) {
        if (entry.length == 0) continue;
        SampledClip clip{entry.name, entry.length, entry.loop, {}, entry.calls};
        for (ClipCall& call : clip.calls) call.time *= entry.length;
        std::ranges::stable_sort(clip.calls, {}, &ClipCall::time);

        // A clip of 1 second gets 32 steps and one of 2 seconds gets 60. The loop includes both
        // ends, which makes 33 and 61 poses.
        const int steps = std::max(LEAST_FRAMES, int(std::ceil(entry.length * FRAMES_PER_SECOND)));
        for (int frame = 0; frame <= steps; ++frame) {
            Motions motions(figure.joints.size());
            for (const Term& term : entry.terms) term(motions, float(frame) / float(steps), 1);
            clip.frames.push_back(rig.pose(figure, motions));
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace qm::modelling
