#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qm {

class CharacterStats;

/// Puts accessories on the dogs of a level. A new piece replaces the one of its kind; a number outside the catalogue,
/// such as -1, changes nothing.
class StuffInitializer : public Component {
public:
    /// The model that the next calls dress.
    void setPlayer(Ref<CharacterStats> model) { stats = model; }

    /// Everything that the player has chosen.
    void initializeStuff();
    void initializeStaffWithNumber(int characterNr, int collarNr, int glassesNr, int hatNr, int shoesNr);

    // Sized for the player's chosen dog.
    void initializeHat(int index);
    void initializeGlasses(int index);
    void initializeCollar(int index);
    void initializeShoes(int index);

    // Sized for dog `catIndex`.
    void initializeHat(int index, int catIndex);
    void initializeGlasses(int index, int catIndex);
    void initializeCollar(int index, int catIndex);
    void initializeShoes(int index, int catIndex);

    // The last piece of each kind that was put on.
    Ref<Object> hat;
    Ref<Object> collar;
    Ref<Object> glasses;
    /// Not filled: a pair of shoes is four pieces on four legs, and each new pair takes the place of the last.
    std::vector<Ref<Object>> shoes;

private:
    Ref<CharacterStats> stats;
};

}  // namespace qm
