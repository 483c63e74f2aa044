#pragma once
// Time the computer was awake, for the deadlines that guard a break: a deadline must not
// pass while the computer sleeps.

#include <memory>

#include "overlay/watchdog.h"

namespace hushwell::win32 {

// Seconds of the unbiased interrupt time, which stands still in sleep and hibernation.
double awake_seconds();

std::unique_ptr<WatchdogClock> make_awake_clock();

}  // namespace hushwell::win32
