#pragma once
// What the notification-area icon tells the user: which image and which tooltip, built from
// the shared schedule state, and the two text forms derived from it (the tooltip as the
// shell stores it, and the status line of the tray menu).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scheduler/schedule_state.h"

namespace hushwell {

struct TrayStatus {
    std::size_t image = 0;  // index into kTrayImageColours
    std::string text;

    bool operator==(const TrayStatus&) const = default;
};

// The minutes the tooltip shows for the time left: whole seconds (the fraction dropped),
// then divided by 60 rounded up; negative time counts as none.
std::uint64_t tooltip_minutes_left(std::chrono::nanoseconds left);

// Reads the showing flags, the running countdown (against `now`) and a copy of the live
// settings; takes each lock only for its read.
TrayStatus build_tray_status(const ScheduleState& state, MonotonicTime now);
TrayStatus build_tray_status(const ScheduleState& state);

// The shell keeps at most 127 UTF-16 units of a tooltip plus its terminating zero. Whole
// characters are kept while they fit; a pair of surrogates never gets split.
inline constexpr std::size_t kTooltipMaxUnits = 127;
std::u16string tooltip_units(std::string_view text);

// The tray menu's second line: the status text without the product name and the separator
// that follows it, its first character in full upper case ("ß" becomes "SS").
std::string menu_status_line(std::string_view status_text);

}  // namespace hushwell
