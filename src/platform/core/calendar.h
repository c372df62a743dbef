#pragma once

#include <cstdint>
#include <functional>

/// The date and time of day. Durations within a run are measured by the scene runtime's clock instead.
namespace qm::calendar {

inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

/// Seconds since 1970 in UTC.
double unixSeconds();
/// Ticks of 100 ns since the start of year 1.
std::int64_t utcTicks();
std::int64_t localTicks();

/// Replaces the source of `unixSeconds`, as tests do; an empty one brings the system's clock back.
void setSource(std::function<double()> source);

}  // namespace qm::calendar
