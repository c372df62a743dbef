/*
 * Names each phase by its value, so the table must follow the order of `FramePhase`; `Count` has
 * no name.
 */
#include "platform/core/frame_phases.h"

namespace qm {

std::string_view FramePhases::name(FramePhase phase) {
    static constexpr std::array<std::string_view, std::size_t(FramePhase::Count)> NAMES = {
        "input",  "posted", "physics", "steps",   "animation", "late",
        "layout", "gather", "paint",   "present", "ending",    "saving"};
    return NAMES[std::size_t(phase)];
}

}  // namespace qm
