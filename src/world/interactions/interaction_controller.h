#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace qm {

class Body;
class CharacterAnimationSounds;
class GameflowController;
class GameGUIController;
class Interaction;
class InteractionAnimationManager;
class InteractionStats;
class MovementController;

/// Owns the scene's one active interaction spot: offers it, starts it and ends it.
class InteractionController : public Component {
public:
    /// The kind of a spot. Its name also picks the picture on the HUD's button.
    enum class InteractionType {
        start,
        bath,
        bird,
        cat,
        dog,
        eat,
        human,
        laser,
        mouse,
        door,
        poo,
        scratch,
        sleep,
        turn_on,
        climb,
    };

    static void describe(Type<InteractionController>& type);
    /// Created on demand, except in multiplayer, whose levels have none.
    static Ref<InteractionController> Instance();
    static void SendCustomMessage(Ref<Object> receiver_, std::string_view fn, Ref<Object> sender);

    /// No spot can be entered before this.
    void setPlayer(Ref<Object> playerObject);

    /// Silently refused while another spot or a door is active, while the dog rides, and for a kind it may not do.
    void setActiveInteraction(Ref<Interaction> newInteraction, bool showButton);
    /// Withdraws the offer of any spot of the same kind. A running spot stays.
    void desactivateInteraction(Ref<Interaction> newInteraction);
    /// A spot of this kind that offers itself when the dog walks in is in the level: the offer's art is read ahead.
    void offerMayShow(InteractionType type) const;
    void startActiveInteraction();
    void stopActiveInteraction();
    bool getIfInteractionAvailable(InteractionType type) const;

    /// Whether the active spot is running, rather than only on offer.
    bool InteractionActive() const { return interactionActive; }
    bool InteractionButtonVisible() const { return interactionButtonVisible; }
    Ref<qm::InteractionStats> InteractionStats() const { return interactionStats; }
    Ref<qm::InteractionAnimationManager> InteractionAnimationManager() const { return interactionAnimationManager; }
    Ref<CharacterAnimationSounds> CharacterAnimSounds() const { return characterAnimSounds; }
    Ref<Object> PlayerTransform() const { return playerTransform; }
    Ref<Body> PlayerRigidbody() const { return playerRigidbody; }
    /// -1 until there is a dog.
    int PlayerLayer() const { return playerLayer; }

    Ref<Interaction> activeInteraction;
    Ref<GameGUIController> guiController;
    Ref<MovementController> moveController;
    Ref<GameflowController> gameflow;

private:
    void setButtonVisible(bool visible);
    void showStartingText(const Interaction& spot);
    void showCompletedText(const Interaction& spot);
    void setCinematic(const Interaction& spot, bool cinematic);

    bool interactionButtonVisible = false;
    bool interactionActive = false;
    Ref<qm::InteractionStats> interactionStats;
    Ref<qm::InteractionAnimationManager> interactionAnimationManager;
    Ref<CharacterAnimationSounds> characterAnimSounds;
    Ref<Object> playerTransform;
    Ref<Body> playerRigidbody;
    int playerLayer = -1;
};

}  // namespace qm
