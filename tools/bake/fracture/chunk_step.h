#pragma once

namespace qm {

class Bakery;

/// Queues `models/<name>_chunks.glb` for every model that a breakable prop shows or that assets/chunks lists. The
/// models must have been baked.
void bakeChunks(Bakery& bakery);

}  // namespace qm
