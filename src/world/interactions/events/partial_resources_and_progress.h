#pragma once

#include "world/interactions/events/interaction_event.h"

namespace qm {

/// Pays the spot's partial points, and its gold or else its gems, evenly while it lasts. What it has paid still counts
/// when the cut-scene plays again.
class PartialResourcesAndProgress : public InteractionEvent {
public:
    static void describe(Type<PartialResourcesAndProgress>& type);

    void fire() override;
    void process(float elapsed) override;
    void end() override;

private:
    /// An amount that is paid in equal instalments; a rest smaller than one is never paid.
    struct Instalments {
        int toGive = 0;
        int given = 0;
        int perIteration = 1;

        /// Sizes the instalments so that they are at least `period` apart, and returns how far apart they are.
        float spreadOver(float duration, float period);
        /// Counts the next one as given; false when it would be too much.
        bool takeNext();
    };

    void AddPoints();
    void AddResources();

    Color color{1, 0, 0};
    float givePointsPeriod = 0.2f;
    bool giveResources = false;
    float giveResourcesPeriod = 1;

    Instalments points;
    Instalments gold;
    Instalments gems;
};

}  // namespace qm
