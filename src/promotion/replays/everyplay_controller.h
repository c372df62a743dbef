#pragma once

#include <string>

#include "platform/scene/singleton.h"

namespace qm {

class EveryplayReplayer;

/// Records replays of play.
class EveryplayController : public Component {
public:
    // TODO(promotion): only what the level calls is declared, and does nothing yet.
    static Ref<EveryplayController> Instance() { return findOrCreateSingleton<EveryplayController>(); }

    void setReplayer(Ref<EveryplayReplayer> newReplayer) {}
    void tryToStartRecordingWithRandomThumbnail(float min, float max, float maxLength) {}
    void restartRecording() {}
    void pauseRecording() {}
    void resumeRecording() {}
    void stopRecording() {}
    void removeRecording() {}
    void tryToPlayLastRecording() {}
    bool isRecordingAndReturnThumbnail() const { return false; }
    bool getRecording() const { return false; }
    bool getRecordingFinished() const { return false; }
    void setMetadata(const std::string& key, const std::string& value) {}
};

}  // namespace qm
