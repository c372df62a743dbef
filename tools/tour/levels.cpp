#include "tour/tour.h"

namespace qm::tour {

void addLevelLegs(std::vector<Leg>& legs) {
    for (const std::string level : {"House_0_0"}) {
        legs.push_back({level, [level] { picture(Playthrough::inLevel(level, launch()), level); }});
    }
}

}  // namespace qm::tour
