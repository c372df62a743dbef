#pragma once

#include <functional>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

class Label;
class TextureView;

/// The confirm-or-cancel question of an outside service, in front of all the game's screens: the prefab
/// "service_dialog".
class ServiceDialog : public Component {
public:
    struct Question {
        std::string titleKey;
        std::string confirmKey;
        std::string text;
        TexturePtr picture;
    };

    static void describe(Type<ServiceDialog>& type);
    /// `onAnswer` is called exactly once, on a later frame. A dialog that is destroyed unanswered was cancelled.
    static void ask(const Question& question, std::function<void(bool confirmed)> onAnswer);

private:
    void onDestroy() override;
    void confirm();
    void cancel() { object().destroy(); }

    Ref<Label> title, text, confirmCaption;
    Ref<TextureView> picture;

    std::function<void(bool)> answer;
    bool confirmed = false;
};

}  // namespace qm
