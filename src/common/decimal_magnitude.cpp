#include "common/decimal_magnitude.h"

#include <algorithm>

#include "common/ascii.h"

namespace hushwell {

long long decimal_magnitude(std::string_view number) {
    constexpr long long kSaturation = 1'000'000'000'000LL;
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    long long magnitude = 0;
    bool significant = false;
    for (; i < number.size() && is_ascii_digit(number[i]); ++i) {
        if (number[i] != '0') significant = true;
        if (significant && magnitude < kSaturation) ++magnitude;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && is_ascii_digit(number[i]); ++i) {
            if (significant) continue;
            if (number[i] != '0') {
                significant = true;
            } else if (magnitude > -kSaturation) {
                --magnitude;
            }
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
            negative = number[i++] == '-';
        }
        long long exponent = 0;
        for (; i < number.size() && is_ascii_digit(number[i]); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), kSaturation);
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

}  // namespace hushwell
