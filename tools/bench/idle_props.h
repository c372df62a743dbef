#pragma once

#include <string>

namespace qm {

/// Times a frame with this many sleeping props against a step of Bullet alone; returns `key=value` pairs.
std::string benchIdleProps(int count);

}  // namespace qm
