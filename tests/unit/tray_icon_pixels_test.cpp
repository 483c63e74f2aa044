#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tray/tray_icon_pixels.h"

namespace hushwell {
namespace {

using Rgba = std::array<int, 4>;

Rgba pixel(const TrayIconPixels& pixels, int x, int y) {
    const std::size_t offset = (static_cast<std::size_t>(y) * kTrayIconSize + x) * 4;
    // Stored blue, green, red, alpha.
    return {pixels[offset + 2], pixels[offset + 1], pixels[offset], pixels[offset + 3]};
}

TEST(TrayIconPixels, MatchesTheReferencePixelsOfAllThreeImages) {
    struct Case {
        int x;
        int y;
        Rgba expected[3];
    };
    const Case cases[] = {
        {0, 0, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {31, 31, {{25, 143, 91, 255}, {200, 144, 0, 255}, {100, 74, 195, 255}}},
        {25, 31, {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}},
        {25, 17, {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}},
        {29, 20, {{163, 212, 190, 255}, {235, 212, 153, 255}, {194, 183, 233, 255}}},
        {2, 32, {{12, 71, 45, 126}, {99, 71, 0, 126}, {49, 36, 96, 126}}},
        {32, 2, {{13, 76, 48, 126}, {106, 76, 0, 126}, {53, 39, 103, 126}}},
        {32, 61, {{12, 66, 42, 126}, {92, 67, 0, 126}, {46, 34, 90, 126}}},
    };
    for (std::size_t image = 0; image < kTrayImageCount; ++image) {
        const TrayIconPixels pixels = tray_icon_pixels(kTrayImageColours[image]);
        for (const Case& c : cases) {
            EXPECT_EQ(pixel(pixels, c.x, c.y), c.expected[image])
                << "image " << image << " pixel (" << c.x << ", " << c.y << ")";
        }
    }
}

TEST(TrayIconPixels, IsItsOwnMirrorImageAndPremultiplied) {
    for (const RgbColour colour : kTrayImageColours) {
        const TrayIconPixels pixels = tray_icon_pixels(colour);
        for (int y = 0; y < kTrayIconSize; ++y) {
            for (int x = 0; x < kTrayIconSize; ++x) {
                const Rgba p = pixel(pixels, x, y);
                ASSERT_EQ(p, pixel(pixels, kTrayIconSize - 1 - x, y)) << x << ", " << y;
                // Premultiplied: no colour channel exceeds alpha, and transparent is all zero.
                for (int k = 0; k < 3; ++k) ASSERT_LE(p[k], p[3]) << x << ", " << y;
            }
        }
    }
}

TEST(TrayIconPixels, CornersAreTransparentAndTheCircleAwayFromItsEdgeIsOpaque) {
    const TrayIconPixels pixels = tray_icon_pixels(kTrayImageColours[0]);
    for (int y = 0; y < kTrayIconSize; ++y) {
        for (int x = 0; x < kTrayIconSize; ++x) {
            const double dx = x + 0.5 - 32.0;
            const double dy = y + 0.5 - 32.0;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance >= 30.0) {
                EXPECT_EQ(pixel(pixels, x, y), (Rgba{0, 0, 0, 0})) << x << ", " << y;
            } else if (distance <= 29.0) {
                EXPECT_EQ(pixel(pixels, x, y)[3], 255) << x << ", " << y;
            }
        }
    }
    // Darker towards the bottom: the shading runs from 1.0 down to about 0.86.
    EXPECT_GT(pixel(pixels, 32, 8)[1], pixel(pixels, 32, 56)[1]);
}

}  // namespace
}  // namespace hushwell
