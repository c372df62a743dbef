#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/poser.h"
#include "platform/scene/component.h"

namespace qm {

/// Plays named clips on its object and the objects below it, in game time, after the frame steps and before the late
/// ones. It has the clips of the `Model` on its object, which adds an `Animation` by itself where one is needed.
///
/// Unknown clip names are ignored. A clip that does not loop stops at its end and leaves its last pose.
class Animation : public Component {
public:
    static constexpr float DEFAULT_FADE = 0.3f;

    static void describe(Type<Animation>& type);

    /// Replaces any clip of that name.
    void addClip(const ClipPtr& clip, std::string name);
    bool has(std::string_view name) const;
    std::vector<std::string> clipNames() const;
    /// In seconds at speed 1; 0 for an unknown clip.
    float length(std::string_view name) const;

    /// The clip chosen in `clip`, else the first.
    std::string defaultClip() const;
    void setDefaultClip(std::string name);

    /// A clip keeps its speed whether it plays or not. 0 holds it, and a negative speed runs it backwards.
    float speed(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);
    /// Setting the time of a stopped clip chooses where it will start.
    float time(std::string_view name) const;
    void setTime(std::string_view name, float seconds);
    void setLoop(std::string_view name, bool loop);
    /// The clip's share in the pose, from 0 to 1.
    float weight(std::string_view name) const;

    /// Shows this clip alone. One that is playing already runs on.
    void play(std::string_view name);
    void playDefault();
    /// Fades this clip in and all others out. Asking again does not restart the clip or the fade.
    void crossFade(std::string_view name, float seconds = DEFAULT_FADE);
    /// Stops and rewinds every clip, and leaves the objects as they are.
    void stop();
    void rewind();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    /// Moves the clips on, poses the objects and sends the events passed. The frame does this for an enabled one, and
    /// poses far ones in fewer frames (see `posesThisFrame`).
    void advance(double seconds);

private:
    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;
    void onCloned(const Component& original, const CloneMap& copies) override;
    void validate() const override;

    void advance(double seconds, bool pose);
    bool posesThisFrame();
    int framesPerPose() const;

    std::string chosen;
    bool playOnEnable = true;            ///< only ever plays a clip that was chosen
    std::optional<float> authoredSpeed;  ///< of the default clip
    std::vector<ClipPtr> extraClips;     ///< besides the model's; see `Clip::find`
    ClipMixer mixer;
    Poser poser;
    unsigned stagger = 0;           ///< where this one's turn falls among those of far objects
    std::optional<bool> bendsSkin;  ///< whether a skinned mesh is below, known once it first plays
};

}  // namespace qm
