#pragma once

#include <functional>

#include "bake/models/line.h"

namespace qm::modelling {

/// A value over a clip, from 0 (its start) to 1 (its end).
using ClipCurve = std::function<float(float)>;

/// Reads a constant, `time value` pairs (eased, or after `linear` not), or `wave size [cycles [delay]]`.
ClipCurve readCurve(Line& line);

/// 1 between two times and 0 outside them, eased in and out.
ClipCurve windowCurve(float from, float to);

}  // namespace qm::modelling
