#pragma once

namespace qm {

class Bakery;

/// Queues the recipes of assets/sounds: each becomes sounds/<clip>.wav, or sounds/<group>/<clip>.wav for its takes.
void bakeSounds(Bakery& bakery);

}  // namespace qm
