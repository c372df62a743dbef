/*
 * Turns one kind of clock reading, Unix seconds from the system or a replaced source, into 100 ns
 * ticks since year 1, so that replacing the source moves the UTC and local ticks too.
 */
#include "platform/core/calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace qm::calendar {
namespace {

// 719,162 days of 86,400 seconds.
constexpr std::int64_t SECONDS_FROM_YEAR_1_TO_1970 = 62'135'596'800;

std::function<double()> replacedSource;

}  // namespace

double unixSeconds() {
    if (replacedSource) return replacedSource();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t utcTicks() {
    return SECONDS_FROM_YEAR_1_TO_1970 * TICKS_PER_SECOND + std::llround(unixSeconds() * TICKS_PER_SECOND);
}

std::int64_t localTicks() {
    const auto now = static_cast<std::time_t>(unixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC, summer time included: 3600 adds 36,000,000,000 ticks.
    return utcTicks() + local.tm_gmtoff * TICKS_PER_SECOND;
}

void setSource(std::function<double()> source) {
    replacedSource = std::move(source);
}

}  // namespace qm::calendar
