#pragma once
// Drawing a screen: its fonts fitted to the texts, measuring and centring single lines, and
// painting the whole client area, directly or through the request's back buffer.

#include <windows.h>

#include <string_view>

#include "overlay/overlay_layout.h"
#include "overlay/overlay_request_win32.h"
#include "win32/handles.h"

namespace hushwell {

inline constexpr COLORREF kBreakBackground = RGB(17, 17, 17);
inline constexpr COLORREF kBreakTitleColour = RGB(138, 138, 146);
inline constexpr COLORREF kBreakCountdownColour = RGB(245, 245, 245);
inline constexpr COLORREF kBreakTrackColour = RGB(38, 38, 38);
inline constexpr COLORREF kBreakFillColour = RGB(27, 154, 98);
inline constexpr COLORREF kBedtimeBackground = RGB(10, 10, 18);
inline constexpr COLORREF kBedtimeTitleColour = RGB(240, 238, 230);
inline constexpr COLORREF kBedtimeHintColour = RGB(138, 138, 146);

win32::UniqueFont create_screen_font(FontRequest request);

struct ScreenFonts {
    win32::UniqueFont large;
    win32::UniqueFont small;
};
// Both fonts of the request's kind for a primary screen of cx × cy, each shrunk when its
// text would be wider than the screen allows; texts in the current language.
ScreenFonts layout_fonts(const OverlayRequest& request, std::int32_t cx, std::int32_t cy);

TextSize measure_text(HDC dc, HFONT font, std::string_view text);
void draw_centered_text(HDC dc, HFONT font, std::string_view text, std::int32_t centre_x,
                        std::int32_t top, TextSize size, COLORREF colour);

// The request's fonts made for its screen now, with every earlier measurement forgotten.
void renew_fonts(OverlayRequest& request);

// The brushes of the request's kind.
void create_brushes(OverlayRequest& request);

// Draws everything into `dc`, whose area is width × height (each at least 1), and notes
// where the bar went.
void paint_screen(OverlayRequest& request, HDC dc, std::int32_t width, std::int32_t height);
// WM_PAINT through the back buffer, made again only when the client size changed. Only the
// part that needs it is drawn and copied.
void paint_window(OverlayRequest& request, HWND window);

}  // namespace hushwell
