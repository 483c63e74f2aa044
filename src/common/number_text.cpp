#include "common/number_text.h"

#include <charconv>
#include <cmath>

namespace hushwell {

std::string number_text(double value) {
    const double whole = std::round(value);  // halves away from zero
    char buffer[400];
    std::to_chars_result result{};
    if (std::isfinite(value) && std::fabs(value - whole) < 0.000000001) {
        result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    }
    std::string text(buffer, result.ptr);
    if (text == "-0") text = "0";
    return text;
}

}  // namespace hushwell
