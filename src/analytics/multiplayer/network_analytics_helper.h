#pragma once

#include <limits>

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

/// Times matchmaking, loading and the stay in a level, remembers how the visit came about, and hands each step to
/// MultiplayerPrefsAndReporting. It lasts for the whole run.
class NetworkAnalyticsHelper : public Component {
public:
    static Ref<NetworkAnalyticsHelper> Instance();

    // Each of these starts the timer.
    void TryRandom(const LevelParams& backupLevel);
    void TryJoin() { StartTimer(); }
    void TryCreate() { StartTimer(); }
    void TryLoadLevel(const LevelParams& levelToLoad);
    void StartTimer() { timer = Time::real(); }
    /// Real seconds since the timer was started; hugely negative if it never was.
    float GetTime() const { return static_cast<float>(Time::real() - timer); }

    /// The player's own avatar stands in the level.
    void LevelLoaded();
    void LeaveLevel();
    void KickedForIdle();
    void tryReportFirstPlayer();

    // The notices of the networking client. `onJoinedRoom` must come before the `TryLoadLevel` that it leads to.
    /// `levelString` is the room's property "C0".
    void onJoinedRoom(const std::string& levelString);
    void onCreateRoomFailed(int code, const std::string& message);
    void onJoinRoomFailed(int code, const std::string& message);
    void onRandomJoinFailed(int code, const std::string& message);
    void onPlayerEntered() { tryReportFirstPlayer(); }

private:
    void onCreate() override;
    bool createdRoom() const;

    static inline Ref<NetworkAnalyticsHelper> instance;
    double timer = std::numeric_limits<float>::max();
    LevelParams level;
    bool randomNoRoom = false;            // quick play found no room, and creates one
    bool hasSomeoneJoinedCustom = false;  // this visit's first other player has been reported
};

}  // namespace qm
