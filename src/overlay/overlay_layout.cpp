#include "overlay/overlay_layout.h"

#include <algorithm>
#include <cmath>

#include "overlay/overlay_decisions.h"

namespace hushwell {
namespace {

std::int32_t scaled(double factor, std::int32_t length, std::int32_t low, std::int32_t high) {
    return std::clamp(nearest_int(factor * length), low, high);
}

}  // namespace

ScreenGeometry screen_geometry(std::int32_t virtual_x, std::int32_t virtual_y,
                               std::int32_t virtual_width, std::int32_t virtual_height,
                               std::int32_t primary_width, std::int32_t primary_height) {
    ScreenGeometry geometry;
    geometry.primary_width = std::max(primary_width, 1);
    geometry.primary_height = std::max(primary_height, 1);
    geometry.centre_x = geometry.primary_width / 2;
    geometry.centre_y = geometry.primary_height / 2;
    if (virtual_width > 0 && virtual_height > 0) {
        geometry.x = virtual_x;
        geometry.y = virtual_y;
        geometry.width = virtual_width;
        geometry.height = virtual_height;
    } else {
        geometry.width = geometry.primary_width;
        geometry.height = geometry.primary_height;
    }
    return geometry;
}

FontRequest break_countdown_font(std::int32_t primary_height) {
    return {scaled(0.2, primary_height, 64, 400), FontWeight::Bold};
}
FontRequest break_title_font(std::int32_t primary_height) {
    return {scaled(0.03, primary_height, 16, 64), FontWeight::Normal};
}
FontRequest bedtime_title_font(std::int32_t primary_height) {
    return {scaled(0.11, primary_height, 40, 240), FontWeight::Bold};
}
FontRequest bedtime_hint_font(std::int32_t primary_height) {
    return {scaled(0.028, primary_height, 15, 64), FontWeight::Normal};
}

double max_text_width(std::int32_t primary_width) {
    return std::max(0.88 * primary_width, 100.0);
}

std::int32_t refit_font_size(std::int32_t size, std::int32_t measured_width, double max_width) {
    if (measured_width <= 0 || measured_width <= max_width) return 0;
    const double fitted = std::floor(max_width * size / measured_width);
    if (!(fitted < size)) return 0;
    return std::max(static_cast<std::int32_t>(fitted), kSmallestFittedFont);
}

std::string_view countdown_sample(std::uint32_t duration_seconds) {
    // From 6000 s on the minutes need three digits (100:00).
    return duration_seconds >= 6000 ? "888:88" : "88:88";
}

BreakSpacing break_spacing(std::int32_t primary_width, std::int32_t primary_height) {
    BreakSpacing spacing;
    spacing.title_gap = std::max(nearest_int(0.012 * primary_height), 6);
    spacing.countdown_gap = std::max(nearest_int(0.045 * primary_height), 14);
    spacing.bar_height = scaled(0.006, primary_height, 4, 10);
    // On a screen narrower than 200 pixels the bar keeps its 120 pixels and overhangs.
    spacing.bar_width = scaled(0.36, primary_width, 120, std::max(primary_width - 80, 120));
    return spacing;
}

std::int32_t bar_fill_width(std::int32_t bar_width, double remaining, double duration) {
    const double fraction = duration > 0.0 ? std::min(remaining / duration, 1.0) : 0.0;
    return std::max(nearest_int(bar_width * fraction), 0);
}

PixelRect bar_columns(const PixelRect& bar, std::int32_t first, std::int32_t end) {
    const std::int32_t width = std::max(bar.width, 0);
    const std::int32_t left = std::clamp(first, 0, width);
    const std::int32_t right = std::clamp(end, 0, width);
    return {bar.left + left, bar.top, std::max(right - left, 0), bar.height};
}

BreakLayout break_layout(std::int32_t primary_width, std::int32_t primary_height,
                         std::int32_t centre_x, std::int32_t centre_y, TextSize title,
                         TextSize countdown, double remaining, double duration) {
    const BreakSpacing spacing = break_spacing(primary_width, primary_height);
    const std::int32_t block = (spacing.title_gap + title.height) +
                               (spacing.countdown_gap + countdown.height) + spacing.bar_height;
    BreakLayout layout;
    layout.title_top = centre_y - block / 2;
    layout.countdown_top = layout.title_top + spacing.title_gap + title.height;
    layout.bar = {centre_x - spacing.bar_width / 2,
                  layout.countdown_top + spacing.countdown_gap + countdown.height,
                  spacing.bar_width, spacing.bar_height};
    layout.fill = {layout.bar.left, layout.bar.top,
                   bar_fill_width(spacing.bar_width, remaining, duration), spacing.bar_height};
    return layout;
}

BedtimeLayout bedtime_layout(std::int32_t primary_height, std::int32_t centre_y, TextSize title,
                             TextSize hint) {
    const std::int32_t gap = std::max(nearest_int(0.035 * primary_height), 20);
    const std::int32_t title_to_hint = title.height + gap;
    BedtimeLayout layout;
    layout.title_top = centre_y - (hint.height + title_to_hint) / 2;
    layout.hint_top = layout.title_top + title_to_hint;
    return layout;
}

TextBox centered_text_box(std::int32_t centre_x, std::int32_t top, TextSize size) {
    return {centre_x - size.width / 2 - 3, top, centre_x + size.width / 2 + 3,
            top + size.height + 2};
}

}  // namespace hushwell
