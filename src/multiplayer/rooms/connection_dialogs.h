#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class Label;

/// Tells why the player is not in a room. It lies beside its `PanelAnimationInfo`.
class ConnectionDialog : public Component {
public:
    static void describe(Type<ConnectionDialog>& type);

    /// The flag has no effect.
    void Show(const std::string& text, bool yesNo = false);
    void Hide();
    void LoadMenu();
    bool isOpen() const;

private:
    Ref<Label> MsgLabel;  // optional
};

/// Offers to rejoin the room that a pause took the player out of. It lies beside its `PanelAnimationInfo`.
class ReconnectDialog : public Component {
public:
    static inline std::string RoomName;
    /// The real time of that pause; 0 for none.
    static inline double PauseTime = 0;

    static void describe(Type<ReconnectDialog>& type);
    static void Reset() { PauseTime = 0; }

    void Show(const std::string& text);
    void Hide();
    void TryLoadLevel();

private:
    Ref<Label> MsgLabel;  // optional
};

}  // namespace qm
