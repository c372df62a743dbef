/*
 * Puts the state of the connection into labels. `ConnectionStatus` asks for it anew in every frame
 * of multiplayer mode, and `ConnectionSimpleStatus` asks once and leaves its label alone when
 * there is no connection. `FakeConnectionStatus` never asks: it steps through its texts on a
 * timer, whatever the connection is doing.
 */
#include "multiplayer/connection/connection_status.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "flow/game_state.h"
#include "gui/localization/string_keys.h"
#include "multiplayer/network_utils.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"

namespace qm {
namespace {

constexpr Color GREEN{0, 1, 0};
constexpr Color RED{1, 0, 0};

/// As in "to: EU".
std::string whereTo() {
    std::string region = NetworkUtils::CurrentRegion();
    // The letter is taken as `unsigned char` because `std::toupper` is undefined for the negative
    // values that a plain `char` can have.
    std::ranges::transform(region, region.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return localize(StringKeys::MULTIPLYAER_TO) + ": " + region;
}

}  // namespace

void ConnectionStatus::onCreate() {
    icon = object().getInChildren<Sprite>();
    label = object().getInChildren<Label>();
    // In multiplayer mode the set-up ends here and `onFrame()` does the rest. In any other mode
    // the icon, the text and the whole object are switched off.
    if (GameState::MultiplayerMode()) return;
    icon->setEnabled(false);
    label->setText("");
    object().setActive(false);
}

void ConnectionStatus::onFrame() {
    if (!GameState::MultiplayerMode()) return;
    const bool connected = NetworkUtils::IsConnected();
    icon->setColor(connected ? GREEN : RED);
    label->setText(connected
                       ? fmt::format("[u]{}[/u][u] {}[/u]", localize(StringKeys::MULTIPLAYER_CONNECTED), whereTo())
                       : fmt::format("[u]{}[/u]", localize(StringKeys::MULTIPLYAER_DISCONNECTED)));
}

void ConnectionSimpleStatus::onStart() {
    if (!NetworkUtils::IsConnected()) return;
    object().getInChildren<Label>()->setText(localize(StringKeys::MULTIPLAYER_CONNECTED) + " " + whereTo());
}

void FakeConnectionStatus::describe(Type<FakeConnectionStatus>& type) {
    type.field("connectionLabel", &FakeConnectionStatus::connectionLabel)
        .field("connectionStatusTexts", &FakeConnectionStatus::connectionStatusTexts);
}

void FakeConnectionStatus::onCreate() {
    connectionLabel->setKey(StringKeys::STARTING_UP);
    // Counts at least one step, so that an empty list doesn't lead to a division by zero. The
    // texts share `connectionTime` evenly: with 4 of them and 8 seconds, each stays for 2.
    const auto steps = static_cast<float>(std::max<std::size_t>(connectionStatusTexts.size(), 1));
    invokeRepeating(&FakeConnectionStatus::updateConnectionStatus, 0.01, connectionTime / steps);
}

void FakeConnectionStatus::updateConnectionStatus() {
    connectionLabel->setKey(connectionStatusTexts.empty() ? std::string(StringKeys::CONNECTING)
                                                          : std::string(connectionStatusTexts[textNumber]));
    // Stops the timer once the last text is up, which then stays and keeps `textNumber` from
    // indexing past the end. With an empty list the first call shows `CONNECTING`, and 1 >= 0 ends
    // the repetition at once.
    if (++textNumber >= connectionStatusTexts.size()) cancelInvoke();
}

}  // namespace qm
