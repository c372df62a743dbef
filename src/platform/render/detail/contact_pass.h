#pragma once

#include "platform/render/frame.h"

namespace qm::gl {

class FlatPass;

/// Darkens the surface that a thing stands on, so that it does not seem to float where no sun throws its shadow.
///
/// Nobody knows what a thing stands on, if anything. So the stencil marks the pixels that hide a quad just below its
/// base, and a soft quad just above the base shades those of them that it covers: the surfaces between the two.
class ContactPass {
public:
    explicit ContactPass(FlatPass& flats);

    /// Needs the depth of the opaque meshes and a cleared stencil.
    void draw(const Frame& frame);

private:
    void drawLevel(std::span<const Footprint> footprints, const Mat4& viewProjection, int mark);

    FlatPass& flats;
    TexturePtr softSquare;
    DrawList below;
    DrawList above;
};

}  // namespace qm::gl
