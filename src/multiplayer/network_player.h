#pragma once

#include <string>

#include "platform/realtime/network_view.h"

namespace qm {

class MovementController;
class NetworkLerp;
class NetworkPlayerList;
class NetworkSpawnController;
class NetworkSpawnPoint;
class Renderer;
class WorldText;

/// A player's dog in a room: its name, its score and its spawn point, all streamed by its owner.
class NetworkPlayer : public Component, public StreamedState, public RemoteCallPolicy {
public:
    static constexpr const char* OWN_TAG = "Player";
    static constexpr const char* OTHER_TAG = "OtherPlayer";
    /// The child that shows the nickname. Its own first child is the crown.
    static constexpr const char* NAME_TAG = "Nickname";
    static constexpr int MAX_NICKNAME_BYTES = 64;

    static void describe(Type<NetworkPlayer>& type);
    /// The player's own avatar, once it has started.
    static Ref<NetworkPlayer> MyInstance() { return myInstance; }

    PlayerId ownerId() const { return view->ownerId(); }
    bool isMine() const { return view->isMine(); }

    int Score() const { return score; }
    void setScore(int points) { score = points; }
    const std::string& Nickname() const { return nickname; }
    void setNickname(const std::string& name);
    int SpawnPointID() const { return spawnPointID; }
    /// Takes that point, and gives up the one before. Ignores an id below 1.
    void setSpawnPointID(int id);

    /// Has the owner put the dog there.
    void ResetPlayerToSpawnPoint(int id, bool resetScore);
    void showCrown(bool show);

    /// The owner's, in milliseconds.
    float avgPing = 0;

private:
    void onCreate() override;
    void onStart() override;
    void writeState(WireWriter& out) override;
    void readState(WireReader& in) override;
    bool accepts(const Call& call) const override { return call.fromOwner || call.fromMaster; }

    void resetPlayerToSpawnPoint(int id, bool resetScore);
    void placeAt(const Object& point);

    static inline Ref<NetworkPlayer> myInstance;

    int score = 0;
    std::string nickname;
    int spawnPointID = 0;
    Ref<NetworkSpawnPoint> spawnPoint;

    Ref<NetworkView> view;
    Ref<WorldText> nicknameText;
    Ref<Renderer> crownRenderer;
    Ref<NetworkLerp> lerpSync;  // optional
    Ref<NetworkSpawnController> spawnPointsController;
    Ref<NetworkPlayerList> playerList;
    Ref<MovementController> moveController;
};

}  // namespace qm
