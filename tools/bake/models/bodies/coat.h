#pragma once

#include <map>

#include "bake/models/palette.h"
#include "platform/render/picture.h"

namespace qm::modelling {

/// The patches of the one texture layout that all dogs share. `Plain` stays white, for what has colours of its own.
enum class CoatRegion { Body, Neck, Head, Muzzle, Jaw, Ear, Foreleg, Hindleg, Tail, Fluff, Plain };

/// From a limb's own (along, around) to the texture.
Vec2 coatUv(CoatRegion region, Vec2 local);

/// The coats of assets/coats.yaml: each a ground colour with markings painted over it.
class CoatBook {
public:
    CoatBook(Node file, Palette palette);

    std::vector<std::string> names() const;
    Picture paint(const std::string& coat) const;

private:
    Node file;
    Palette palette;
};

}  // namespace qm::modelling
