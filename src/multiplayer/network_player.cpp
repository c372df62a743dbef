/*
 * Keeps one avatar's name, score, spawn point and ping alike on all peers. The owner fills them in
 * and streams them through writeState, and the copies take them over in readState. A reset travels
 * separately, as a remote call that runs on every peer: the owner moves the real body, while a
 * copy passes the jump to its replay. Both paths meet in setSpawnPointID, which keeps the avatar
 * and its spawn point referring to each other.
 */
#include "multiplayer/network_player.h"

#include "character/camera/camera_controller.h"
#include "character/camera/move_camera_3rd_person.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "character/movement/walking_controller.h"
#include "multiplayer/avatar/network_lerp.h"
#include "multiplayer/avatar/network_player_controller.h"
#include "multiplayer/avatar/network_player_list.h"
#include "multiplayer/avatar/network_spawn_controller.h"
#include "multiplayer/network_utils.h"
#include "platform/physics/body.h"
#include "platform/realtime/realtime.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "platform/widgets/world_text.h"

namespace qm {

void NetworkPlayer::describe(Type<NetworkPlayer>& type) {
    type.remote("resetPlayerToSpawnPoint", &NetworkPlayer::resetPlayerToSpawnPoint);
}

void NetworkPlayer::onCreate() {
    view = sibling<NetworkView>();
    view->observe(this);
    lerpSync = sibling<NetworkLerp>();
    spawnPointsController = Object::findFirst<NetworkSpawnController>();
    playerList = Object::findFirst<NetworkPlayerList>();
    moveController = Object::findFirst<MovementController>();

    const Object& nameTag = *object().findBelow(NAME_TAG);
    nicknameText = nameTag.get<WorldText>();
    crownRenderer = nameTag.child(0).get<Renderer>();
    showCrown(false);

    realtime().disconnected.subscribe(this, [this] {
        if (object().tag() == OTHER_TAG) object().destroy();
    });
    // Last, since a round may start on it.
    playerList->RegisterNetworkPlayer(this);
}

void NetworkPlayer::onStart() {
    if (!isMine()) return;
    myInstance = this;
    const std::string& name = realtime().playerName;
    // The name must fit the limit that writeState and readState put on the text. One of 65 bytes
    // is replaced by the default nickname as a whole, not cut.
    const bool canBeSent = name.size() <= MAX_NICKNAME_BYTES && isPlainText(name);
    setNickname(canBeSent ? name : NetworkUtils::DEFAULT_NICKNAME);
}

void NetworkPlayer::setNickname(const std::string& name) {
    if (name == nickname) return;
    nickname = name;
    nicknameText->setText(name);
}

void NetworkPlayer::setSpawnPointID(int id) {
    // An avatar streams 0 until it has a point, so a 0 that arrives must not take away a point
    // already held. A repeated id is the normal case, as each state update carries it.
    if (id <= 0 || id == spawnPointID) return;
    // Another avatar may have taken the old point in the meantime, so it is cleared only while it
    // still names this one. Moving from 3 to 5 frees 3, then claims 5.
    if (spawnPoint && spawnPoint->Player.get() == this) spawnPoint->Player = {};
    spawnPointID = id;
    spawnPoint = spawnPointsController->GetSpawnPointByID(id);
    if (spawnPoint) spawnPoint->Player = this;
}

void NetworkPlayer::showCrown(bool show) {
    crownRenderer->setEnabled(show);
}

void NetworkPlayer::ResetPlayerToSpawnPoint(int id, bool resetScore) {
    view->call(NetworkView::To::All, *this, &NetworkPlayer::resetPlayerToSpawnPoint, id, resetScore);
}

void NetworkPlayer::resetPlayerToSpawnPoint(int id, bool resetScore) {
    setSpawnPointID(id);
    if (lerpSync) lerpSync->initialSync = true;
    // Copies leave their score alone and get the 0 with the owner's next state.
    if (resetScore && isMine()) score = 0;
    if (!spawnPoint) return;
    const Object& point = spawnPoint->object();
    // Only the owner moves the object itself. On a copy the replay has to make the jump, since it
    // is the one that poses the avatar.
    if (isMine()) return placeAt(point);
    if (const auto replay = sibling<NetworkPlayerController>()) replay->jumpTo(point.position(), point.rotation());
}

void NetworkPlayer::placeAt(const Object& point) {
    if (moveController) {
        // Climbing and walking are ended before the pose changes, so that no movement begun at the
        // old place goes on at the new one.
        if (MoveState::Instance()->isClimbing) moveController->walkController->endClimb();
        moveController->endMove(Vec2(0));
    }
    object().setPose(point.position(), point.rotation());
    if (const Ref<Body> body = sibling<Body>(); body && !body->isKinematic()) {
        body->setVelocity(Vec3(0));
        body->setAngularVelocity(Vec3(0));
    }
    // Comes after setPose, because the camera has to jump behind the dog's new pose.
    if (moveController) moveController->camController->camera3Person->jumpBehindTarget();
}

// The order and the text limit must match those in readState.
void NetworkPlayer::writeState(WireWriter& out) {
    out.integer(score);
    out.integer(spawnPointID);
    out.text(nickname, MAX_NICKNAME_BYTES);
    out.real(avgPing);
}

void NetworkPlayer::readState(WireReader& in) {
    int points = 0;
    int pointId = 0;
    std::string name;
    float ping = 0;
    in.integer(points);
    in.integer(pointId);
    in.text(name, MAX_NICKNAME_BYTES);
    in.real(ping);
    // Everything is read into locals first, so a state that is cut short or malformed changes
    // nothing.
    if (!in.ok()) return;

    score = points;
    avgPing = std::max(ping, 0.0f);
    setSpawnPointID(pointId);
    setNickname(name);
}

}  // namespace qm
