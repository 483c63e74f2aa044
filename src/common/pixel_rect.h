#pragma once
// A rectangle of screen pixels as a corner and a size: the form the overlay's arithmetic and
// the dialogs' work area both take.

#include <cstdint>

namespace hushwell {

struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    // One past the last column and row.
    std::int32_t right() const { return left + width; }
    std::int32_t bottom() const { return top + height; }

    bool operator==(const PixelRect&) const = default;
};

}  // namespace hushwell
