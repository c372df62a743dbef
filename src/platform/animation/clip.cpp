#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/render/loaded_assets.h"
#include "platform/render/model.h"

namespace qm {

Vec4 Track::sample(float time) const {
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || stepped) return values[next - 1];

    const Vec4 from = values[next - 1];
    const bool theLongWay = property == Property::Rotation && glm::dot(from, values[next]) < 0;
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return glm::mix(from, theLongWay ? -values[next] : values[next], share);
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
