#pragma once
// The three notification-area images, computed pixel by pixel: a slightly shaded circle in
// the state's colour with a white pause sign. Pure arithmetic, so the pixels can be checked
// without a screen; the Win32 side only wraps them into an icon.

#include <array>
#include <cstddef>
#include <cstdint>

namespace hushwell {

inline constexpr int kTrayIconSize = 64;
inline constexpr std::size_t kTrayIconBytes = kTrayIconSize * kTrayIconSize * 4;

// Rows from top to bottom; each pixel blue, green, red, alpha, colours premultiplied.
using TrayIconPixels = std::array<std::uint8_t, kTrayIconBytes>;

struct RgbColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr std::size_t kTrayImageCount = 3;
inline constexpr std::size_t kTrayImageNormal = 0;
inline constexpr std::size_t kTrayImageBreak = 1;
inline constexpr std::size_t kTrayImageBedtime = 2;

// Green while nothing is up, amber during a break, violet during the bedtime screen.
inline constexpr std::array<RgbColour, kTrayImageCount> kTrayImageColours = {{
    {27, 154, 98},
    {215, 155, 0},
    {107, 79, 209},
}};

TrayIconPixels tray_icon_pixels(RgbColour colour);

}  // namespace hushwell
