#pragma once

namespace qm {

class Bakery;

/// Queues `models/<name>_chunks.glb` for every model listed in assets/chunks. The models must have been baked.
void bakeChunks(Bakery& bakery);

}  // namespace qm
