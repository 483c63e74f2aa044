#include "tray/tray_icon_image_win32.h"

#include <cstring>

#include "tray/tray_icon_pixels.h"
#include "win32/handles.h"

namespace hushwell::win32 {

HICON draw_tray_icon_image(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const TrayIconPixels pixels = tray_icon_pixels({red, green, blue});

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kTrayIconSize;
    info.bmiHeader.biHeight = -kTrayIconSize;  // top-down rows, as computed
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap colour(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!colour || bits == nullptr) return nullptr;
    std::memcpy(bits, pixels.data(), pixels.size());

    // With a 32-bit colour bitmap the shell takes transparency from alpha; the mask only has
    // to exist, and all zero keeps every pixel of the colour bitmap.
    static constexpr BYTE kMaskBits[kTrayIconSize * kTrayIconSize / 8] = {};
    UniqueBitmap mask(::CreateBitmap(kTrayIconSize, kTrayIconSize, 1, 1, kMaskBits));
    if (!mask) return nullptr;

    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmMask = mask.get();
    icon.hbmColor = colour.get();
    // The icon keeps copies of both bitmaps; ours are deleted on return.
    return ::CreateIconIndirect(&icon);
}

}  // namespace hushwell::win32
