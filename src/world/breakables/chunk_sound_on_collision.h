#pragma once

#include "flow/scoring/points.h"
#include "platform/scene/component.h"

namespace qm {

/// Makes a piece of a broken prop clatter when it lands.
class ChunkSoundOnCollision : public Component {
public:
    static void describe(Type<ChunkSoundOnCollision>& type);

    /// At most once in `timeBetweenSounds`.
    void tryToPlaySound(float vol);
    void playSound(float vol);

    /// The chunks of a scoring prop take the prop's.
    Points::materialType soundOnCollision = Points::materialType::Book;

private:
    void onCollisionEnter(const Collision& collision) override;

    float maxVolumeSpeed = 5;  // the squared speed of a contact at full volume
    float timeBetweenSounds = 1;
    double last_time = 0;
};

}  // namespace qm
