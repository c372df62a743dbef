#pragma once

#include <vector>

#include "platform/realtime/network_view.h"
#include "platform/render/material.h"

namespace qm {

class NetworkCatMaterialManager;
class NetworkPlayerList;
class Renderer;

/// An avatar's coat: the master client picks it, and the owner streams it.
class NetworkCatMaterial : public Component, public StreamedState, public RemoteCallPolicy {
public:
    static constexpr int NONE = -1;

    static void describe(Type<NetworkCatMaterial>& type);

    int MaterialID() const { return materialID; }
    /// Ignores an index that the manager does not have.
    void setMaterialID(int id);
    /// Tells the owner.
    void NetworkSetMaterial(int id);

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void writeState(WireWriter& out) override { out.integer(materialID); }
    void readState(WireReader& in) override;
    bool accepts(const Call& call) const override { return call.fromMaster; }

    Ref<Renderer> renderer;
    int materialID = NONE;
    Ref<NetworkView> view;
    Ref<NetworkCatMaterialManager> manager;
};

/// Keeps the coats in a room distinct, so that players can tell their dogs apart.
class NetworkCatMaterialManager : public Component, public RemoteCallPolicy {
public:
    static void describe(Type<NetworkCatMaterialManager>& type);

    void RegisterCatMaterialScript(Ref<NetworkCatMaterial> script) { networkCatMaterials.push_back(script); }
    void UnregisterCatMaterialScript(Ref<NetworkCatMaterial> script) { std::erase(networkCatMaterials, script); }
    /// Null for an index outside the list.
    MaterialPtr GetMaterialByID(int id) const;
    /// Asks the master client for one that nobody wears.
    void RequestMaterial(PlayerId playerID);

private:
    void onCreate() override;
    /// A player asks for nobody else.
    bool accepts(const Call& call) const override;
    void requestMaterial(int playerID);

    std::vector<MaterialPtr> CatMaterials;
    std::vector<Ref<NetworkCatMaterial>> networkCatMaterials;
    Ref<NetworkPlayerList> playerList;
};

}  // namespace qm
