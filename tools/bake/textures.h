#pragma once

namespace qm {

class Bakery;

/// Queues `textures/<name>.png` for every SVG drawing in assets/textures, at the size that the drawing gives.
void bakeTextures(Bakery& bakery);

}  // namespace qm
