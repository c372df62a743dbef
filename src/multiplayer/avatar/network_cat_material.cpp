/*
 * Gives each avatar a coat that no other registered avatar wears, as long as some are free. An
 * avatar registers with the manager when it starts, and its owner asks for a coat. The manager's
 * owner picks one at random, puts it on its own copy of the avatar and tells the avatar's owner,
 * whose stream then carries the index to the other peers.
 */
#include "multiplayer/avatar/network_cat_material.h"

#include <numeric>

#include "multiplayer/avatar/network_player_list.h"
#include "platform/core/random.h"
#include "platform/render/asset_codecs.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {

void NetworkCatMaterial::describe(Type<NetworkCatMaterial>& type) {
    type.field("renderer", &NetworkCatMaterial::renderer).remote("setMaterial", &NetworkCatMaterial::setMaterialID);
}

void NetworkCatMaterial::onCreate() {
    view = sibling<NetworkView>();
    view->observe(this);
    // Found here so that it is available in `onStart`, which registers with it.
    manager = Object::findFirst<NetworkCatMaterialManager>();
}

void NetworkCatMaterial::onStart() {
    manager->RegisterCatMaterialScript(this);
    // Only the owner asks, so one avatar causes one request and not one from each peer.
    if (view->isMine()) manager->RequestMaterial(view->ownerId());
}

void NetworkCatMaterial::onDestroy() {
    // The manager may be gone first, for instance when the whole scene is torn down.
    if (manager) manager->UnregisterCatMaterialScript(this);
}

void NetworkCatMaterial::setMaterialID(int id) {
    const MaterialPtr coat = manager->GetMaterialByID(id);
    // An owner without a coat streams `NONE`, which has no material and so changes nothing. The
    // second test spares the renderer when the stream repeats the same index.
    if (!coat || id == materialID) return;
    renderer->setMaterial(coat);
    materialID = id;
}

void NetworkCatMaterial::NetworkSetMaterial(int id) {
    view->call(NetworkView::To::Owner, *this, &NetworkCatMaterial::setMaterialID, id);
}

void NetworkCatMaterial::readState(WireReader& in) {
    int id = NONE;
    in.integer(id);
    setMaterialID(id);
}

void NetworkCatMaterialManager::describe(Type<NetworkCatMaterialManager>& type) {
    type.field("CatMaterials", &NetworkCatMaterialManager::CatMaterials)
        .remote("requestMaterial", &NetworkCatMaterialManager::requestMaterial);
}

void NetworkCatMaterialManager::onCreate() {
    playerList = Object::findFirst<NetworkPlayerList>();
}

MaterialPtr NetworkCatMaterialManager::GetMaterialByID(int id) const {
    return id >= 0 && id < std::ssize(CatMaterials) ? CatMaterials[id] : nullptr;
}

void NetworkCatMaterialManager::RequestMaterial(PlayerId playerID) {
    sibling<NetworkView>()->call(NetworkView::To::Owner, *this, &NetworkCatMaterialManager::requestMaterial, playerID);
}

bool NetworkCatMaterialManager::accepts(const Call& call) const {
    // The first argument is the player to be dressed, and it has to be the sender.
    return sibling<NetworkView>()->isMine() && call.arguments.front().as<int>() == call.sender;
}

void NetworkCatMaterialManager::requestMaterial(int playerID) {
    std::vector<int> free(CatMaterials.size());
    std::iota(free.begin(), free.end(), 0);
    // With five coats, of which 0 and 3 are worn, 1, 2 and 4 remain. An avatar still at `NONE`
    // removes nothing, since -1 is not in the list.
    for (const Ref<NetworkCatMaterial>& worn : networkCatMaterials) std::erase(free, worn->MaterialID());

    const Ref<NetworkPlayer> player = playerList->GetNetworkPlayerByID(playerID);
    // With no such player or no free coat, the request ends without an answer and the avatar keeps
    // its present look.
    if (!player || free.empty()) return;
    const int id = free[rng().range(0, static_cast<int>(free.size()))];
    // Put on here at once: two newcomers may ask before the first one's stream has said what it wears.
    player->sibling<NetworkCatMaterial>()->setMaterialID(id);
    // If this peer owns the avatar itself, the index is already set and the repeated call changes
    // nothing.
    player->sibling<NetworkCatMaterial>()->NetworkSetMaterial(id);
}

}  // namespace qm
