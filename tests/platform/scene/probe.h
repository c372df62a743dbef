/*
 * Provides the component and the fixture that the scene tests share. A Probe passes its callbacks
 * through note(), which adds an entry to one journal and then calls an optional hook, so a test
 * can both compare the order of events and act in the middle of one. SceneTest sets up a sandbox
 * and makes the Probe type known to it.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/sandbox.h"

namespace qm {

/// Writes down what the runtime does to it, and can be told to act in a callback.
class Probe : public Component {
public:
    struct Stats {
        static void describe(Record<Stats>& record) {
            record.field("speed", &Stats::speed).field("jump", &Stats::jump).field("home", &Stats::home);
        }

        float speed = 1;
        float jump = 2;
        Ref<Object> home;
    };
    enum class Mood { Calm, Wild };

    // These names are what scene files and messages can use. pong is left out, so it is reached
    // only by calls and member pointers in C++.
    static void describe(Type<Probe>& type) {
        type.field("number", &Probe::number)
            .field("target", &Probe::target)
            .field("peers", &Probe::peers)
            .field("stats", &Probe::stats)
            .field("mood", &Probe::mood)
            .field("spawn", &Probe::spawn)
            .field("message", &Probe::message)
            .method("ping", &Probe::ping)
            .method("add", &Probe::add);
    }

    /// What has happened since the last call.
    static std::string takeJournal() { return std::exchange(journal, {}); }

    // The entry is written before the hook runs, so whatever the hook causes appears after it:
    // "A.create B.create" when A's creation makes B.
    void note(const std::string& what) {
        journal += (journal.empty() ? "" : " ") + object().name() + "." + what;
        if (hook) hook(*this, what);
    }
    void ping() { note("ping"); }
    void pong() { note("pong"); }
    void add(int amount) { number += amount; }

    // One hook serves all probes, so it usually has to check the object's name or the entry before
    // it acts.
    static inline std::function<void(Probe&, const std::string&)> hook;

    int number = 0;
    Ref<Object> target;
    std::vector<Ref<Probe>> peers;
    Stats stats;
    Mood mood = Mood::Calm;
    Prefab spawn;
    std::string message;

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded() override { note("loaded"); }
    void validate() const override { checkMessage(target, message); }

    // Shared by all probes, which is what makes the order between different objects visible.
    static inline std::string journal;
};

class SceneTest : public testing::Test {
protected:
    // The sandbox member is built before this body runs, so the type is registered in its runtime.
    SceneTest() { runtime().types().add<Probe>(); }
    // This body runs before the sandbox is destroyed, so no callback during that can reach a hook
    // whose captured locals are gone.
    ~SceneTest() override { Probe::hook = {}; }

    /// A started probe on an object "A", with an empty journal.
    Probe& startedProbe() {
        Probe& probe = *Object::create("A")->add<Probe>();
        // The frame is needed for onStart; the entries it leaves are then thrown away.
        sandbox.frames();
        Probe::takeJournal();
        return probe;
    }

    Sandbox sandbox;
};

}  // namespace qm
