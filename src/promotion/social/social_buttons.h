#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Opens the game's page in the social network's app or, when no app takes over within a second, in the browser.
class FacebookLinkOpener : public Component {
public:
    static void describe(Type<FacebookLinkOpener>& type);

    void openFacebook();

private:
    void onApplicationPause(bool paused) override;
    Routine openPage();

    bool clicked = false;
    bool leftApp = false;
    double timeLastClicked = 0;
};

/// Lets a button post a link to the game's page on the social network.
class SocialPostButton : public Component {
public:
    static void describe(Type<SocialPostButton>& type);

    void post();
};

}  // namespace qm
