#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace qm::modelling {

/// How much a vertex follows two bones: `second` by `blend`, `first` by the rest.
struct Binding {
    int first = 0;
    int second = 0;
    float blend = 0;
};

/// A corner of a face, in game coordinates.
struct Corner {
    Vec3 position{0};
    Vec2 uv{0};
    Binding binding{};
    Vec3 normal{0, 1, 0};
    Vec3 color{1};  // sRGB
};

/// A convex polygon whose corners run clockwise when seen from outside.
struct Face {
    std::vector<Corner> corners;
    int band = 0;    // which stretch of a profile, or which tile, it belongs to
    int sector = 0;  // which step around a round shape
    std::string material{};

    /// Points outwards; its length is twice the area.
    Vec3 areaNormal() const;
    void flip();
};

/// A run of corners around a limb or a turned shape. To close it, repeat the first corner's position last.
using Ring = std::vector<Corner>;

/// Loose faces being modelled. Corners are only shared when the model is written.
struct Sculpt {
    std::vector<Face> faces;

    /// Adds a face without its repeated corners, unless it has no area.
    void add(Face face);
    void add(const std::vector<Vec3>& points, int band = 0);
    void add(const Sculpt& other, const Mat4& placement = Mat4(1));
    /// Spans faces between consecutive rings of equal size.
    void loft(const std::vector<Ring>& rings);

    void transform(const Mat4& matrix);
    /// Sets the normals, smooth across edges that bend less than the angle.
    void shade(float creaseDegrees);

    /// The lowest and the highest corner of the box around it.
    std::pair<Vec3, Vec3> extent() const;
    int triangleCount() const;

    template <class Visit>
    void forEachCorner(Visit visit) {
        for (Face& face : faces)
            for (Corner& corner : face.corners) visit(corner);
    }
};

/// Scales, turns by Euler angles, then moves.
Mat4 placement(Vec3 position, Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1));

/// A repeatable value in [-1, 1] for a point.
float noiseAt(Vec3 point, int salt = 0);

}  // namespace qm::modelling
