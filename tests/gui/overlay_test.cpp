/*
 * Exercises the message popup with its waiting indicator and connection check, and apart from
 * these the loading bar. The Overlay fixture is itself a sandbox, so its tests wait, click and
 * read the screen directly. It creates the popup and a listener, which the popup reaches by object
 * and method name, and the tests compare what was shown with what the listener heard.
 */
#include <gtest/gtest.h>

#include "gui/overlay/info_feedback.h"
#include "gui/overlay/loading_bar.h"
#include "platform/services/device.h"
#include "platform/widgets/controls/slider.h"
#include "support/log_capture.h"
#include "support/sandbox.h"

namespace qm {
namespace {

// Writes down the messages it gets, in order. Registering the methods in describe is what lets
// them be called by the names passed as strings.
struct Listener : Component {
    static void describe(Type<Listener>& type) {
        type.method("online", &Listener::online).method("offline", &Listener::offline);
    }
    void online() { heard += "online "; }
    void offline() { heard += "offline "; }

    std::string heard;
};

// Sandbox is a base and not a member, so it exists before the members below create their objects
// in it.
class Overlay : public testing::Test, public Sandbox {
protected:
    Overlay() { overlay.init(); }

    InfoFeedback& overlay = *Object::create("InfoFeedback")->add<InfoFeedback>();
    Listener& listener = *Object::create("Listener")->add<Listener>();
};

TEST_F(Overlay, LaysOutTheAmountsThatThereAre) {
    const auto heightOf = [](const char* row) { return objectNamed(row).localPosition().y; };
    // Two amounts sit 50 to either side of the middle, and a single one sits at 0. With neither,
    // the text moves from the title to the plain message.
    overlay.showFeedback("Both", 100, 5);
    EXPECT_EQ(wait(1s).label("MessageTitle"), "Both");
    EXPECT_EQ(label("Gold") + " " + label("Gems"), "100 5");
    EXPECT_EQ(heightOf("Gold"), -50);
    EXPECT_EQ(heightOf("Gems"), 50);

    overlay.showFeedback("Gold", 100, 0);
    EXPECT_FALSE(shows("Gems"));
    EXPECT_EQ(heightOf("Gold"), 0);

    overlay.showFeedback("None", 0, 0);
    EXPECT_FALSE(shows("Amounts"));
    EXPECT_EQ(label("MessageText"), "None");
}

TEST_F(Overlay, SendsTheCloseMessageOnce) {
    overlay.setReceiverOnFeedbackClose(listener.object(), "online");
    // The receiver is set once for two showings: the first close uses it up, so the second sends
    // nothing.
    for (int round = 0; round < 2; ++round) {
        overlay.showFeedback("Hello", 0, 0);
        EXPECT_FALSE(wait(1s).click("CloseMessage").wait(1s).shows("Message"));
    }
    EXPECT_EQ(listener.heard, "online ");
}

TEST_F(Overlay, TheEarliestDeadlineHidesTheIndicatorEvenInAPause) {
    // Game time almost stands still, so the indicator can go in time only if its deadline runs on
    // unscaled time.
    Time::setScale(1e-7f);
    overlay.showLoadingBar(5);
    wait(1s);
    // The deadlines fall at 5 s and at 1 + 10 = 11 s. The checks at 4.9 s and 5.4 s show that the
    // later call does not extend the earlier one.
    overlay.showLoadingBar(10);
    EXPECT_TRUE(wait(3.9s).shows("Waiting"));
    EXPECT_FALSE(wait(0.5s).shows("Waiting"));
}

TEST_F(Overlay, TheConnectionCheckAnswersForTheMomentOfAsking) {
    device().online = true;
    overlay.checkInternetConnection(listener.object(), "online", "offline", 1);
    // The connection drops after the question was asked, and the answer is still "online", with no
    // message shown.
    device().online = false;
    EXPECT_FALSE(wait(2s).shows("Message"));

    overlay.checkInternetConnection(listener.object(), "online", "offline", 1);
    EXPECT_EQ(wait(2s).label("MessageText"), "No internet connection");
    EXPECT_EQ(listener.heard, "online offline ");
}

TEST(LoadingBar, PrefersTheBarAndWarnsOfTheRest) {
    Sandbox box;
    const LogCapture log;
    // Both kinds are switched on: the bar takes the progress, the ring is switched off, and the
    // warning names the object.
    const Ref<Object> loader = box.load(R"(
- name: Loader
  LoadingBar: {isOn: true, progressBar: true, rotatingCircle: true, GUIelements: {progressBar: Bar, rotatingCircle: Ring}}
  children: [{name: Bar, Slider: {}}, {name: Ring}]
)");
    box.frames();
    loader->get<LoadingBar>()->setProgress(0.25f);

    EXPECT_EQ(componentOn<Slider>("Bar").value(), 0.25f);
    EXPECT_FALSE(objectNamed("Ring").activeSelf());
    EXPECT_EQ(log.text(), "Too many loading objects enabled!, Try to choose only one in Loader.\n");
}

}  // namespace
}  // namespace qm
