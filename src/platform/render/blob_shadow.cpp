/*
 * Keeps `Lineup::blobs` equal to the enabled blob shadows: each one adds itself on enabling and
 * takes itself out on disabling.
 */
#include "platform/render/blob_shadow.h"

#include "platform/render/detail/lineup.h"
#include "platform/scene/type.h"

namespace qm {

void BlobShadow::describe(Type<BlobShadow>& type) {
    type.field("size", &BlobShadow::size).field("reach", &BlobShadow::reach);
}

void BlobShadow::onEnable() {
    Lineup::blobs.push_back(this);
}

void BlobShadow::onDisable() {
    std::erase(Lineup::blobs, this);
}

}  // namespace qm
