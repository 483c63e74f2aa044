#pragma once
// The tray images as icon handles, drawn at run time from the computed pixels.

#include <windows.h>

#include <cstdint>

namespace hushwell::win32 {

// A 64 × 64 premultiplied 32-bit icon of the circle in this colour; null when the system
// could not make one (the icon is then shown without an image).
HICON draw_tray_icon_image(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace hushwell::win32
