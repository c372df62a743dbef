/*
 * Brings a prop back to its recorded start. `restore()` moves the object back if it still exists,
 * and otherwise builds a new one from the record and refers to that from then on, so that the next
 * call can move it in turn. The scoring settings are held in a copy of their own, as the prop they
 * came from may be gone by then.
 */
#include "multiplayer/fracture_points.h"

#include "content/quality/quality_controller.h"
#include "multiplayer/network_points.h"
#include "platform/scene/type.h"
#include "world/breakables/change_color_fractured.h"
#include "world/breakables/custom_fracture.h"

namespace qm {
namespace {

// The order matters: a local scale is relative to the parent, and a change of parent could move
// the prop, so it is placed last.
void putBack(Object& prop, const FracturePoints& record) {
    if (prop.parent() != record.startParent) prop.setParent(record.startParent);
    if (prop.localScale() != record.startScale) prop.setLocalScale(record.startScale);
    placeProp(prop, record.startPosition, record.startRotation);
    if (const auto twin = prop.get<NetworkPointsOnCollision>()) twin->Reset();
}

Object& rebuild(const FracturePoints& record) {
    Object& prop = *instantiate(record.fracturedObject, record.startPosition, record.startRotation, record.startParent);
    prop.setName(record.scoring.displayName());
    prop.setLocalScale(record.startScale);

    const Ref<ChangeColorFractured> colors = prop.get<ChangeColorFractured>();
    // Below the recorded quality the prop keeps the colours of its prefab.
    if (colors && QualityController::Instance()->QualityLevel() >= record.minimumQualityToChange) {
        if (colors->changeOutsideColor) colors->changeColorOutside(record.newMaterial);
        if (colors->changeInsideColor) colors->changeColorInside(record.newMaterial);
    }
    if (const auto points = prop.get<PointsOnCollision>()) {
        // The recorded settings go in before the component is replaced, since the twin is made
        // from it.
        record.scoring.applyTo(*points);
        replaceByTwin<NetworkPointsOnCollision>(*points);
    }
    return prop;
}

}  // namespace

// The settings are copied into a component that belongs to no object, so they outlast the prop.
// Only the fields in `SCORING_SETTINGS` are carried over.
FracturePoints::Scoring FracturePoints::Scoring::of(const PointsOnCollision& points) {
    const auto settings = std::make_shared<PointsOnCollision>();
    copyFields<PointsOnCollision>(*settings, points, PointsOnCollision::SCORING_SETTINGS);
    Scoring scoring;
    scoring.settings = settings;
    return scoring;
}

void FracturePoints::Scoring::applyTo(PointsOnCollision& points) const {
    copyFields<PointsOnCollision>(points, *settings, PointsOnCollision::SCORING_SETTINGS);
}

void FracturePoints::restore() {
    // A doomed prop can still be reached but is about to be destroyed, so it counts as gone and is
    // rebuilt.
    if (customFractureReference && !customFractureReference->doomed()) {
        putBack(customFractureReference->object(), *this);
    } else {
        customFractureReference = rebuild(*this).get<customFracture>();
    }
}

}  // namespace qm
