#include "bench/idle_props.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include <btBulletDynamicsCommon.h>

#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

constexpr int ROW_LENGTH = 50;
constexpr double SPACING = 0.6;
constexpr double PROP_SIZE = 0.3;
constexpr double STEP = 0.02;
constexpr int SETTLING_STEPS = 150;
constexpr int TIMED_STEPS = 1000;

btVector3 placeOf(int prop) {
    const int row = prop / ROW_LENGTH;
    return {prop % ROW_LENGTH * SPACING, PROP_SIZE / 2, row * SPACING};
}

/// The same props in a world of Bullet's alone.
class BareWorld {
public:
    explicit BareWorld(int count) {
        world.setGravity({0, -9.81, 0});
        world.setForceUpdateAllAabbs(false);
        add(0, floor, {0, -0.5, 0});
        for (int i = 0; i < count; ++i) add(1, box, placeOf(i));
    }

    void step() { world.stepSimulation(STEP, 1, STEP); }
    long awake() const { return std::ranges::count_if(bodies, &btRigidBody::isActive); }

private:
    void add(btScalar mass, btCollisionShape& shape, const btVector3& place) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), place));
        world.addRigidBody(&body);
    }

    btBoxShape floor{{500, 0.5, 500}};
    btBoxShape box{btVector3(1, 1, 1) * PROP_SIZE / 2};
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

void loadProps(int count) {
    std::string scene = "- {at: [0, -0.5, 0], BoxCollider: {size: [1000, 1, 1000]}}\n";
    for (int i = 0; i < count; ++i) {
        const btVector3 at = placeOf(i);
        scene += fmt::format("- {{at: [{}, {}, {}], Body: 1, BoxCollider: {}}}\n", at.x(), at.y(), at.z(), PROP_SIZE);
    }
    runtime().load(Node::parse(scene, "idle-props"));
}

template <class Work>
double microsecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

std::string benchIdleProps(int count) {
    Engine engine;
    loadProps(count);
    BareWorld bare(count);

    // In turns, so that both feel the same load on the machine.
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int step = -SETTLING_STEPS; step < TIMED_STEPS; ++step) {
        const double frame = microsecondsFor([&] { engine.frame(STEP); });
        const double bareStep = microsecondsFor([&] { bare.step(); });
        if (step < 0) continue;
        ours.push_back(frame);
        theirs.push_back(bareStep);
    }
    const long awake = std::ranges::count_if(Object::findAll<Body>(), [](Ref<Body> b) { return !b->isSleeping(); });
    return fmt::format("count={} awake={} step_us={:.1f} bare_us={:.1f}", count, awake + bare.awake(), median(ours),
                       median(theirs));
}

}  // namespace qm
