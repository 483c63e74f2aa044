#pragma once
// The program's own window messages and the tray menu's command ids. Everything except the
// icon's callback is posted to the tray window with no parameters and carried out by the
// tray's message loop; these are numbers, not texts, so they never change with a language.

#include <cstdint>

namespace hushwell {

inline constexpr std::uint32_t kWindowMessageApp = 0x8000;  // WM_APP

inline constexpr std::uint32_t WM_APP_TRAY_CALLBACK = kWindowMessageApp + 1;
inline constexpr std::uint32_t WM_APP_STATUS_CHANGED = kWindowMessageApp + 2;
inline constexpr std::uint32_t WM_APP_SHOW_SETTINGS = kWindowMessageApp + 5;
inline constexpr std::uint32_t WM_APP_SHOW_ABOUT = kWindowMessageApp + 6;
inline constexpr std::uint32_t WM_APP_TOGGLE_STARTUP = kWindowMessageApp + 8;
inline constexpr std::uint32_t WM_APP_READD_ICON = kWindowMessageApp + 9;
inline constexpr std::uint32_t WM_APP_BREAK_NOW = kWindowMessageApp + 10;
inline constexpr std::uint32_t WM_APP_BEDTIME_NOW = kWindowMessageApp + 11;

// Tray menu command ids (0 is "nothing chosen" and the two header lines).
inline constexpr std::uint32_t kMenuIdBreakNow = 101;
inline constexpr std::uint32_t kMenuIdBedtimeNow = 102;
inline constexpr std::uint32_t kMenuIdSettings = 103;
inline constexpr std::uint32_t kMenuIdStartWithWindows = 104;
inline constexpr std::uint32_t kMenuIdAbout = 105;
inline constexpr std::uint32_t kMenuIdExit = 106;

}  // namespace hushwell
