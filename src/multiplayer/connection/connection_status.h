#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/widgets/names.h"

namespace qm {

class Label;
class Sprite;

/// Shows whether, and where, the game is connected, on the first sprite and the first label below it.
class ConnectionStatus : public Component {
private:
    void onCreate() override;
    void onFrame() override;

    Ref<Sprite> icon;
    Ref<Label> label;
};

/// The same once, as it starts, and without an icon.
class ConnectionSimpleStatus : public Component {
private:
    void onStart() override;
};

/// Goes through a list of reassuring texts while a connection is being made.
class FakeConnectionStatus : public Component {
public:
    static void describe(Type<FakeConnectionStatus>& type);

private:
    void onCreate() override;
    void updateConnectionStatus();

    Ref<Label> connectionLabel;
    std::vector<TextKey> connectionStatusTexts;
    float connectionTime = 8;
    std::size_t textNumber = 0;
};

}  // namespace qm
