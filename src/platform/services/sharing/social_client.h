#pragma once

#include <string>
#include <vector>

#include "platform/core/service.h"
#include "platform/scene/event.h"
#include "platform/services/sharing/outbox.h"

namespace qm {

/// Stands in for a social network: signing in is a question, and posts go to the `Outbox`. Both need a network. Every
/// request ends in exactly one event, on a later frame.
class SocialClient : public Service<SocialClient> {
public:
    bool isInitialized() const { return ready; }
    void initialize();

    bool isLoggedIn() const { return loggedIn; }
    /// While one is under way, another joins it.
    void logIn();
    /// Empty until the player has signed in.
    std::string userId() const { return loggedIn ? "local" : ""; }

    /// To the player's own feed.
    void post(const Post& post);
    void loadUserData();
    void loadFriends(int limit);

    Event<> initialized;
    Event<> authenticationSucceeded;
    Event<> authenticationFailed;
    /// Also for a post that the player called off: its result then contains "cancelled".
    Event<const std::string&> postSucceeded;
    Event<> postFailed;
    /// With the player's user id.
    Event<const std::string&> userDataLoaded;
    Event<> userDataFailed;
    Event<const std::vector<std::string>&> friendsLoaded;
    Event<> friendsFailed;
    /// Besides a request's own event: false as a dialog of the client covers the game, and true when it has gone.
    Event<bool> focusChanged;

private:
    void finishLogIn(bool succeeded);
    void takeFocus();

    bool ready = false;
    bool loggingIn = false;
    bool loggedIn = false;
};

inline SocialClient& socialClient() {
    return SocialClient::get();
}

}  // namespace qm
