#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

class EveryplayReplayer;

/// Drives the replay recorder through a level, and keeps the state and the thumbnail of its recording.
class EveryplayController : public Component {
public:
    static Ref<EveryplayController> Instance();

    /// Begins to listen to the recorder. Only the first call counts.
    void StartState();
    void setReplayer(Ref<EveryplayReplayer> newReplayer) { replayer = newReplayer; }

    /// Reads the stored switch; when that is off, the thumbnail is forgotten.
    void checkUserEnabled();
    void setUserEnabled(bool enabled);
    bool checkDeviceEnabled() const;
    bool checkEnabled();

    // These answer whether a recording runs or is about to.
    bool tryToStartRecording();
    bool tryToStartRecordingWithRandomThumbnail();
    /// Takes a thumbnail every `min` to `max` seconds, for the first `maxLength` seconds.
    bool tryToStartRecordingWithRandomThumbnail(float min, float max, float maxLength);

    void stopRecording();
    void restartRecording();
    void pauseRecording();
    /// After a stop, it starts a new recording.
    void resumeRecording();
    /// Leaves the recorder idle, with nothing to play.
    void removeRecording();
    /// Stops a running recording first.
    void tryToPlayLastRecording();
    void setMetadata(const std::string& key, const std::string& value);

    /// Whether there is a replay to offer. Its thumbnail goes into the frame, now or as soon as it is taken.
    bool isRecordingAndReturnThumbnail();
    void reloadThumbnail();

    bool getRecording() const { return isRecording; }
    bool getRecordingFinished() const { return isRecordingFinished; }
    const TexturePtr& getThumbnail() const { return previousThumbnail; }
    bool getRecordingWithThumbnail() const;

    /// Logs every step, and always offers a replay.
    static inline bool isTestMode = false;
    /// Logs each change of the recording's state.
    static inline bool shouldDisplayState = false;

private:
    void startAgain();
    void traceState() const;
    void startThumbnails();
    void stopThumbnails();
    void forgetThumbnail();
    Routine takeThumbnailRandom();
    void takeThumbnail();
    void ThumbnailSuccess(TexturePtr thumbnail);
    void putIntoFrame();

    void OnReadyForRecording(bool ready);
    void OnRecordingStarted();
    void OnRecordingStopped();
    void OnThumbnailReady(TexturePtr thumbnail, bool portrait);

    static inline Ref<EveryplayController> instance;

    Ref<EveryplayReplayer> replayer;
    bool listenersAdded = false;
    bool recordingEnabledEventReceived = false;
    bool recordingEnabledByDevice = false;
    bool recordigEnabledByUser = false;

    bool isRecording = false;
    bool isRecordingFinished = false;
    bool isPaused = false;
    bool isRemoved = false;  // the stop that is under way leaves nothing to play
    bool shouldPlayAfterStop = false;
    bool restartRecordingAfterStop = false;

    TexturePtr previousThumbnail;
    bool thumbnailReady = false;
    bool showThumbnailInstantlyAfterLoad = true;
    bool shouldTakeThumbnais = false;
    bool isThumbnailCoroutineActive = false;
    RoutineId thumbnailRoutine{};
    double maxThumbnailTime = 120;
    float thumbnailMin = 15;
    float thumbnailMax = 60;
};

/// Sets the recorder up, in a start-up scene.
class EveryplayInitializer : public Component {
public:
    static void describe(Type<EveryplayInitializer>& type);

private:
    void onCreate() override;

    bool shouldInitialize = true;
    bool enableSingleCore = true;
    int maxVideoLength = 5;  // minutes
};

/// The button to the public feed of replays.
class EPHelper : public Component {
public:
    static void describe(Type<EPHelper>& type);

    void everyplayLink();
};

}  // namespace qm
