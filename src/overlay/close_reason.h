#pragma once
// Why a break or bedtime screen ended.

#include <cstdint>

namespace hushwell {

enum class CloseReason : std::uint8_t {
    Hotkey = 0,           // bedtime screen closed by its hotkey
    AutoHideOrEnded = 1,  // bedtime auto-hide elapsed, or a break's countdown ended
    Disabled = 2,         // bedtime switched off in the settings meanwhile
    Stopped = 3,          // the stop flag was set
    Error = 4,            // not shown: no window, or no screen slot in time
};

}  // namespace hushwell
