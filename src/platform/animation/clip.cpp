#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/render/loaded_assets.h"
#include "platform/render/model.h"

namespace qm {

namespace {

/// The index of the first key after `time`, as `upper_bound` finds it.
std::size_t keyAfter(const std::vector<float>& times, float time, std::size_t guess) {
    const auto isKeyAfter = [&](std::size_t next) {
        return next <= times.size() && (next == 0 || times[next - 1] <= time) &&
               (next == times.size() || time < times[next]);
    };
    if (isKeyAfter(guess)) return guess;
    if (isKeyAfter(guess + 1)) return guess + 1;
    return std::ranges::upper_bound(times, time) - times.begin();
}

}  // namespace

Vec4 Track::sample(float time) const {
    std::size_t cursor = 0;
    return sample(time, cursor);
}

Vec4 Track::sample(float time, std::size_t& cursor) const {
    const std::size_t next = cursor = keyAfter(times, time, cursor);
    if (next == 0) return values.front();
    if (next == times.size() || stepped) return values[next - 1];

    const Vec4 from = values[next - 1];
    const bool theLongWay = property == Property::Rotation && glm::dot(from, values[next]) < 0;
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return glm::mix(from, theLongWay ? -values[next] : values[next], share);
}

bool Track::isConstant() const {
    return std::ranges::all_of(values, [&](const Vec4& value) { return value == values.front(); });
}

ClipPtr Clip::find(std::string_view name) {
    return LoadedAssets::find(&LoadedAssets::clips, name, [name]() -> ClipPtr {
        const ModelPtr model = Model::find(name);
        if (!model || model->clips.empty()) return nullptr;

        Clip clip = *model->clips.front();
        clip.name = name;
        for (Track& track : clip.tracks) {
            if (model->nodes[model->findNode(track.target)].parent <= 0) track.target.clear();
        }
        return std::make_shared<const Clip>(std::move(clip));
    });
}

}  // namespace qm
