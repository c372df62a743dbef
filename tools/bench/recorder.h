#pragma once

#include <string>

namespace qm {

/// Runs a dog round a level, and sets the recorder's work against the frame's.
std::string benchRecorder(const std::string& level);

}  // namespace qm
