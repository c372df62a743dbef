#pragma once

namespace qm {

class Bakery;

/// Queues `models/<name>.glb` for every recipe in assets/models. A .glb there takes the place of the recipe of its
/// name.
void bakeModels(Bakery& bakery);

/// Once materials and textures are baked: throws for the first one that a recipe names and that is not among them.
void checkModelMaterials(const Bakery& bakery);

/// Queues `textures/<name>.png` for every coat in assets/coats.yaml.
void bakeCoats(Bakery& bakery);

}  // namespace qm
