/*
 * Keeps enabled drawings in the shared `Lineup::drawings` as raw pointers, in order of enabling.
 */
#include "platform/render/world_drawing.h"

#include "platform/render/detail/lineup.h"

namespace qm {

void WorldDrawing::onEnable() {
    Lineup::drawings.push_back(this);
}

void WorldDrawing::onDisable() {
    std::erase(Lineup::drawings, this);
}

}  // namespace qm
