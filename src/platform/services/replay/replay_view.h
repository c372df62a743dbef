#pragma once

#include <optional>
#include <string>

#include "platform/services/replay/puppet_show.h"

namespace qm {

class Canvas;
class Label;
class Slider;
class Toggle;

/// Plays a tape in place of the scene and its screens, until it is closed: the prefab "replay_view".
class ReplayView : public Component {
public:
    static void describe(Type<ReplayView>& type);
    static Ref<ReplayView> open(std::shared_ptr<const Tape> tape, const std::string& caption);

    void close() { object().destroy(); }

private:
    void onFrame() override;
    void onDestroy() override;
    void seek();
    void playOrPause();
    void show();

    Ref<Label> caption, clock;
    Ref<Slider> position;
    Ref<Toggle> playing;

    std::optional<PuppetShow> puppets;
    Ref<Object> stage;
    std::vector<Ref<Canvas>> hidden;
    float begin = 0, end = 0, time = 0;
};

}  // namespace qm
