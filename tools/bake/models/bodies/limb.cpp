/*
 * Lofts a closed skin over a path of elliptical sections. Each section gets a direction from its
 * neighbours, the ends get shrinking copies as caps, and every slice becomes a ring of corners
 * that the sculpt joins up and shades.
 */
#include "bake/models/bodies/limb.h"

#include <algorithm>
#include <cmath>

namespace qm::modelling {
namespace {

struct Slice {
    Section section;
    Vec3 heading;
};

Slice capSlice(Slice end, float height, float degrees) {
    const float angle = glm::radians(degrees);
    end.section.centre += end.heading * height * std::min(end.section.radii.x, end.section.radii.y) * std::sin(angle);
    // In floats the cosine of 90 degrees can fall just below 0, and the clamp keeps the radius
    // from turning negative.
    end.section.radii *= std::max(0.f, std::cos(angle));
    end.section.shag = 0;
    return end;
}

Ring ringOf(const Slice& slice, int sides, float u) {
    const Section& section = slice.section;
    const Vec3 up = glm::cross(slice.heading, RIGHT);
    Ring ring;
    for (int i = 0; i <= sides; ++i) {
        // The last corner repeats the first one's position but has v = 1 instead of 0, so the
        // texture closes without running backwards.
        const float angle = 2 * PI * float(i % sides) / float(sides);
        const Vec3 out = up * section.radii.y * std::cos(angle) - RIGHT * section.radii.x * std::sin(angle);
        // A shaggy limb needs an even `sides`, or the last corner wouldn't be drawn out like the
        // first.
        const Vec3 tuft =
            i % 2 == 0 ? slice.heading * section.shag + normalized(out) * std::abs(section.shag) * 0.4f : Vec3(0);
        ring.push_back({section.centre + out + tuft, {u, float(i) / float(sides)}, section.binding});
    }
    return ring;
}

}  // namespace

Sculpt limb(std::vector<Section> sections, int sides, Vec2 caps) {
    std::vector<Slice> slices;
    for (size_t i = 0; i < sections.size(); ++i) {
        const Vec3 before = sections[i].centre - sections[i == 0 ? 0 : i - 1].centre;
        const Vec3 after = sections[std::min(i + 1, sections.size() - 1)].centre - sections[i].centre;
        // An end has one neighbour, so at least two sections are needed. Dropping x keeps the
        // rings square to RIGHT even if the path drifts sideways.
        const Vec3 heading = normalized(before) + normalized(after);
        slices.push_back({sections[i], normalized(Vec3(0, heading.y, heading.z))});
    }
    const Slice first = slices.front();
    const Slice last = slices.back();
    const int capSteps = sides >= 12 ? 3 : 2;
    for (int step = 1; step <= capSteps; ++step) {
        const float degrees = 90 * float(step) / float(capSteps);
        // A cap of 0 still adds one slice, of radius 0, which closes the end flat.
        if (caps.x > 0 || step == capSteps) slices.insert(slices.begin(), capSlice(first, -caps.x, degrees));
        if (caps.y > 0 || step == capSteps) slices.push_back(capSlice(last, caps.y, degrees));
    }

    // By count and not by length, so that a marking keeps to its place on every build.
    std::vector<Ring> rings;
    for (size_t i = 0; i < slices.size(); ++i)
        rings.push_back(ringOf(slices[i], sides, float(i) / float(slices.size() - 1)));
    Sculpt sculpt;
    sculpt.loft(rings);
    sculpt.shade(100);
    return sculpt;
}

Sculpt dyed(Sculpt sculpt, Vec3 color, int joint) {
    sculpt.forEachCorner([&](Corner& corner) {
        corner.color = color;
        corner.binding = boundTo(joint);
    });
    return sculpt;
}

}  // namespace qm::modelling
