#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/render/texture.h"
#include "platform/scene/event.h"
#include "platform/scene/system.h"

namespace qm {

class ReplayView;
class Tape;

/// Records the last minutes of the scene onto a `Tape`, and plays them back. Time in which the game stands still is
/// left out. Requests take effect in order at the start of the next frame, and the events come from there.
class ReplayRecorder : public System, public Service<ReplayRecorder> {
public:
    static constexpr float SAMPLES_PER_SECOND = 20;
    /// A busy scene gets a shorter recording rather than more memory.
    static constexpr std::size_t MAX_BYTES = 56 << 20;

    /// Ends in `readyForRecording`.
    void initialize(int maxMinutes, bool allowSingleCore);
    bool isRecordingSupported() const { return supported; }

    /// Drops the last recording, and closes its playback.
    void start();
    void stop();
    /// Stops, and frees the recording.
    void discard();
    void pause();
    void resume();
    bool isPaused() const { return paused; }

    /// Draws the scene, without its screens, into `target` at that texture's size.
    void takeThumbnail(TexturePtr target);
    /// The values make up the caption of the playback.
    void setMetadata(const std::string& key, std::string value) { metadata[key] = std::move(value); }
    void playLastRecording();
    /// Opens a page of the public feed in the browser.
    void openFeed(const std::string& path) const;

    /// The running or last recording; null without one.
    std::shared_ptr<const Tape> tape() const { return reel; }

    /// For a device that has no textures of other sizes. None with OpenGL ES 3 is like that.
    bool needsPowerOfTwoThumbnails = false;

    Event<bool> readyForRecording;
    Event<> recordingStarted;
    Event<> recordingStopped;
    /// With whether the picture is upright.
    Event<TexturePtr, bool> thumbnailReady;

private:
    void afterLateSteps() override;

    std::shared_ptr<Tape> reel;
    std::map<std::string, std::string> metadata;
    Ref<ReplayView> view;
    float maxSeconds = 0;
    float time = 0;
    float nextSample = 0;
    float nextTrim = 0;
    bool supported = false;
    bool recording = false;
    bool paused = false;
};

inline ReplayRecorder& replayRecorder() {
    return ReplayRecorder::get();
}

}  // namespace qm
