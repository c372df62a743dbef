#pragma once

class btPersistentManifold;

namespace qm {

class Actor;
struct Fixture;

/// A ball or capsule that runs into the upper edge of a box would be thrown into the air, even at the seam of two level
/// floor tiles. This turns such contacts into ones with the box's top, which lift it gently. Bodies that cannot tip
/// over, as those of the living, get up a step of half their radius this way.
void smoothEdges(btPersistentManifold& manifold, const Actor& mover, const Fixture& round, const Actor& scenery,
                 const Fixture& box);

}  // namespace qm
