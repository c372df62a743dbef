/*
 * Holds one connection to the rooms and restores it when it drops. Lost connections, failed
 * attempts and disconnects all arrive as events at reconnectAfter, which starts a timed wait that
 * ends in Connect. The disconnected flag tells a drop from a disconnect that the game asked for.
 */
#include "multiplayer/network_connector.h"

#include "multiplayer/multiplayer_config_data.h"
#include "platform/core/log.h"
#include "platform/realtime/realtime.h"
#include "platform/scene/type.h"
#include "state/static_helpers.h"

namespace qm {

Ref<NetworkConnector> NetworkConnector::Instance() {
    if (!instance) instance = Object::findFirst<NetworkConnector>();
    // Nothing is assigned here: the new component sets instance in its onCreate.
    if (!instance) Object::create("NetworkConnector")->add<NetworkConnector>();
    return instance;
}

void NetworkConnector::onCreate() {
    if (instance && instance.get() != this) return object().destroy();
    instance = this;
    object().keepAcrossScenes();

    Realtime& client = realtime();
    client.disconnected.subscribe(this, [this] { reconnectAfter("Disconnected from the rooms"); });
    client.connectFailed.subscribe(this, [this](const auto& cause) { reconnectAfter("Failed to connect: " + cause); });
    client.connectionLost.subscribe(this, [this](const auto& cause) { reconnectAfter("Connection lost: " + cause); });
}

void NetworkConnector::onDestroy() {
    // A duplicate that onCreate threw out also comes here, and must not cut the connection of the
    // real one.
    if (instance.get() != this) return;
    StaticHelpers::Log("Destroying NetworkConnector.");
    realtime().disconnect();
}

void NetworkConnector::Connect(RegionCode code) {
    StaticHelpers::Log("Connect");
    disconnected = false;
    Realtime& client = realtime();
    if (code != RegionCode::none) client.rememberBestRegion(code);
    if (client.state() != Realtime::State::Disconnected || client.offlineMode()) return;

    StaticHelpers::Log(enumName(code));
    client.sendRate = MultiplayerConfigData::SendRate();
    client.connectToBestRegion(MultiplayerConfigData::Version);
}

void NetworkConnector::Disconnect() {
    // Set first, because disconnecting raises the event that leads to TryReconnect, which would
    // otherwise start a new wait.
    disconnected = true;
    realtime().disconnect();
    stopRoutine(reconnectWait);
}

void NetworkConnector::reconnectAfter(const std::string& trouble) {
    logWarning("{}", trouble);
    TryReconnect();
}

void NetworkConnector::TryReconnect() {
    // Drops the earlier wait, so several events in a row end in one attempt, timed from the last.
    stopRoutine(reconnectWait);
    if (!autoReconnect || disconnected) return;
    reconectStartTime = Time::real();
    reconnectWait = startRoutine(ReconnectIn());
}

Routine NetworkConnector::ReconnectIn() {
    while (!Time::reached(Time::real(), reconectStartTime + MultiplayerConfigData::ReconnectDelay)) {
        co_await nextFrame();
    }
    Connect();
}

void NetworkConnector::setAutoReconnect(bool on) {
    autoReconnect = on;
    if (on && realtime().state() == Realtime::State::Disconnected) Connect();
}

}  // namespace qm
