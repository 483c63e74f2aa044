#include "tray/tray_icon_pixels.h"

#include <algorithm>
#include <cmath>

namespace hushwell {

namespace {

constexpr double kCentre = 32.0;
constexpr double kRadius = 29.5;
constexpr double kBarTop = 20.5;
constexpr double kBarLength = 23.0;
constexpr double kBarHalfWidth = 4.1;
constexpr double kBarAColumn = 25.5;
constexpr double kBarBColumn = 38.5;
constexpr double kShadingDepth = 0.14;

double clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// The plain square root of the sum of squares, not std::hypot: the two may differ in the
// last bit, and pixels on an edge must come out the same with every C library.
double distance(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

std::uint8_t to_byte(double value) {
    // std::round rounds halves away from zero.
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0, 255.0));
}

// Distance from the pixel centre to a vertical bar's centre line, as a segment with round
// ends: the projection onto the segment, kept within its two ends.
double distance_to_bar(double cx, double cy, double column) {
    const double t = (cy - kBarTop) * kBarLength;
    const double length_squared = kBarLength * kBarLength;
    double nearest_y = 0.0;
    if (t <= 0.0) {
        nearest_y = kBarTop;
    } else if (t >= length_squared) {
        nearest_y = kBarTop + kBarLength;
    } else {
        nearest_y = kBarTop + kBarLength * t / length_squared;
    }
    return distance(cx - column, cy - nearest_y);
}

}  // namespace

TrayIconPixels tray_icon_pixels(RgbColour colour) {
    TrayIconPixels pixels{};
    const double channels[3] = {double(colour.red), double(colour.green), double(colour.blue)};
    for (int y = 0; y < kTrayIconSize; ++y) {
        const double cy = y + 0.5;
        const double shading = (cy * -0.015625) * kShadingDepth + 1.0;
        double base[3];
        for (int k = 0; k < 3; ++k) base[k] = std::clamp(channels[k] * shading, 0.0, 255.0);
        for (int x = 0; x < kTrayIconSize; ++x) {
            const double cx = x + 0.5;
            const double circle = clamp01(0.5 - (distance(cx - kCentre, cy - kCentre) - kRadius));
            if (circle == 0.0) continue;
            const double bar_distance = std::min(distance_to_bar(cx, cy, kBarAColumn),
                                                 distance_to_bar(cx, cy, kBarBColumn)) -
                                        kBarHalfWidth;
            const double bar = clamp01(0.5 - bar_distance);
            std::uint8_t rgb[3];
            for (int k = 0; k < 3; ++k) {
                rgb[k] = to_byte((base[k] * (1.0 - bar) + 255.0 * bar) * circle);
            }
            const std::size_t offset = (static_cast<std::size_t>(y) * kTrayIconSize + x) * 4;
            pixels[offset + 0] = rgb[2];
            pixels[offset + 1] = rgb[1];
            pixels[offset + 2] = rgb[0];
            pixels[offset + 3] = to_byte(255.0 * circle);
        }
    }
    return pixels;
}

}  // namespace hushwell
