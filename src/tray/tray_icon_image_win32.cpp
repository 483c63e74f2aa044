#include "tray/tray_icon_image_win32.h"

#include <cstring>

namespace hushwell::win32 {

UniqueIcon draw_tray_icon_image(RgbColour colour) {
    const TrayIconPixels pixels = tray_icon_pixels(colour);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kTrayIconSize;
    info.bmiHeader.biHeight = -kTrayIconSize;  // top-down rows, as computed
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap colour_bitmap(
        ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!colour_bitmap || bits == nullptr) return {};
    std::memcpy(bits, pixels.data(), pixels.size());

    // With a 32-bit colour bitmap the shell takes transparency from alpha; the mask only has
    // to exist, and all zero keeps every pixel of the colour bitmap.
    static constexpr BYTE kMaskBits[kTrayIconSize * kTrayIconSize / 8] = {};
    UniqueBitmap mask(::CreateBitmap(kTrayIconSize, kTrayIconSize, 1, 1, kMaskBits));
    if (!mask) return {};

    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmMask = mask.get();
    icon.hbmColor = colour_bitmap.get();
    // The icon keeps copies of both bitmaps; ours are deleted on return.
    return UniqueIcon(::CreateIconIndirect(&icon));
}

TrayIconImages::TrayIconImages() {
    for (std::size_t i = 0; i < kTrayImageCount; ++i) {
        icons_[i] = draw_tray_icon_image(kTrayImageColours[i]);
    }
}

TrayImages TrayIconImages::handles() const noexcept {
    TrayImages handles{};
    for (std::size_t i = 0; i < kTrayImageCount; ++i) handles[i] = icons_[i].get();
    return handles;
}

}  // namespace hushwell::win32
