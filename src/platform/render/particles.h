#pragma once

#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/texture.h"
#include "platform/render/world_drawing.h"

namespace qm {

/// Throws camera-facing specks along its object's y axis, in game time. They are for the eye only, and cost nothing in
/// frames that are not drawn.
class Particles : public WorldDrawing {
public:
    enum class Shape { Puff, Disc, Square, Star, Ring };

    static void describe(Type<Particles>& type);

    /// Starts anew unless it is playing.
    void play();
    /// Throws no more; what is in the air lives on.
    void stop();
    bool isPlaying() const;

    void draw(DrawList& list, const Viewpoint& view) override;

    bool playOnEnable = true;
    float rate = 10;     ///< specks a second
    int burst = 0;       ///< specks thrown at once by `play`
    float duration = 0;  ///< after which it stops by itself; 0 for never
    float lifetime = 1;
    float speed = 1;
    float spread = 20;  ///< degrees from the axis; 180 is all round
    Vec3 area{0};       ///< the size of the box in which they appear
    float gravity = 0;  ///< m/s², negative to rise
    float drag = 0;     ///< how fast they lose their first speed, per second
    float size = 0.2f;
    float growth = 1;           ///< the last size as a multiple of the first
    float spin = 0;             ///< the most degrees a second, either way
    float variation = 0.3f;     ///< by what part lifetime, speed and size may fall short
    std::vector<Color> colors;  ///< each speck picks one; white when empty
    std::optional<Color> endColor;
    Shape shape = Shape::Puff;
    bool additive = false;

private:
    struct Speck {
        double birth;
        float lifetime, size, angle, spin;
        Vec3 origin, velocity;
        Color color;
    };

    void onEnable() override;
    void catchUp(double now);
    void emit(double birth);

    std::vector<Speck> specks;
    std::optional<double> unshownBurst;
    double nextBirth = 0;
    double end = -1;
    Random random;
};

}  // namespace qm
