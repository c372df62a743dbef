#pragma once

#include <string>
#include <vector>

namespace qm {

class Node;

/// A part of the platform that has work in every frame. Each hook runs for all living systems, in the order of their
/// construction. They are listed here in the order of a frame.
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// Time has advanced: take in input and replies.
    virtual void beginFrame() {}
    /// After the components' `onPhysicsStep`, as often as steps are due.
    virtual void physicsStep() {}
    /// After the last of these, before the components' `onFrame`.
    virtual void beforeFrameSteps() {}
    /// After `onFrame`, timed calls and routines, before `onLateFrame`: animate.
    virtual void afterFrameSteps() {}
    /// The scene is as it will be drawn: lay out, place sounds.
    virtual void afterLateSteps() {}
    virtual void draw() {}
    /// A scene is about to be built from these objects: a chance to read ahead what it names.
    virtual void sceneComing(const std::string& name, const Node& objects) {}
    /// The same for a scene that will probably come soon (`Runtime::expectScene`).
    virtual void sceneExpected(const std::string& name, const Node& objects) {}
    /// The old scene's objects are gone, and the new one's not yet created.
    virtual void betweenScenes() {}
    /// After destruction and scene loading.
    virtual void endFrame() {}

    virtual void applicationPaused(bool paused) {}

protected:
    System() { all.push_back(this); }
    ~System() { std::erase(all, this); }

private:
    friend class Runtime;
    static inline std::vector<System*> all;
};

}  // namespace qm
