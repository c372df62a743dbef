#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

class ChangeCustomColor;
class PointsOnCollision;

/// From some quality level on, swaps a prop for a version that can break, which takes over its place, colour, scoring
/// and highlight.
class FractureReplace : public Component {
public:
    static void describe(Type<FractureReplace>& type);

    void changeToFracturedObject();

    Prefab fracturedObject;

private:
    void onStart() override;

    void passColorTo(Object& replacement) const;
    void passScoringTo(Object& replacement);
    void passHighlightTo(Object& replacement) const;

    int minimumQualityToReplace = 2;
    bool isReplaceImmediate = false;  // otherwise the swaps of a scene are spread over `maxTimeToReplace`
    float maxTimeToReplace = 1;
    std::vector<Ref<Collider>> collidersToDisable;  // besides its own

    Ref<ChangeCustomColor> colorChange;
    bool fractureRegistered = false;
};

}  // namespace qm
