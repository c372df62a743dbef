#include "platform/animation/clip.h"

#include <algorithm>
#include <map>

#include "platform/core/assets.h"
#include "platform/core/node.h"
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
    static std::map<std::string, ClipPtr, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const auto file = assetPath(fmt::format("clips/{}.glb", name));
    if (!std::filesystem::exists(file)) return nullptr;
    const ModelPtr model = Model::load(file);
    if (model->clips.empty()) throw DataError(fmt::format("{}: holds no clip", file.string()));

    // The file's own root stands for whichever object plays the clip.
    Clip clip = *model->clips.front();
    for (Track& track : clip.tracks) {
        if (model->nodes[model->findNode(track.target)].parent <= 0) track.target.clear();
    }
    return loaded[std::string(name)] = std::make_shared<const Clip>(std::move(clip));
}

}  // namespace qm
