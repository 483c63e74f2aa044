#pragma once
// The real input block, watchdog and foreground hand-back behind BreakSystem.

#include "overlay/break_screen.h"

namespace hushwell {

// Stateless; shared by every break screen.
BreakSystem& win32_break_system();

}  // namespace hushwell
