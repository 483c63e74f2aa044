#include "scheduler/scheduler_environment.h"

#include <algorithm>

namespace hushwell {

namespace {

std::int64_t floor_divide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

// Days are counted in 400-year eras of 146,097 days with the year starting in March, so
// that the leap day falls at the end of the year and needs no special case.
std::int64_t local_day_number(std::int32_t year, std::uint32_t month, std::uint32_t day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = floor_divide(y, 400);
    const std::int64_t year_of_era = y - era * 400;
    const std::int64_t m = month;
    const std::int64_t day_of_year = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
    const std::int64_t day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146'097 + day_of_era - 719'468;
}

LocalSeconds to_local_seconds(const LocalDateTime& time) {
    const std::uint32_t second = std::min<std::uint32_t>(time.second, 59);
    return local_day_number(time.year, time.month, time.day) * kSecondsPerDay + time.hour * 3600 +
           time.minute * 60 + second;
}

LocalDateTime from_local_seconds(LocalSeconds seconds) {
    const std::int64_t days = floor_divide(seconds, kSecondsPerDay);
    const std::int64_t of_day = seconds - days * kSecondsPerDay;
    const std::int64_t z = days + 719'468;
    const std::int64_t era = floor_divide(z, 146'097);
    const std::int64_t day_of_era = z - era * 146'097;
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const std::int64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t mp = (5 * day_of_year + 2) / 153;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;

    LocalDateTime result;
    result.year = static_cast<std::int32_t>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
    result.month = static_cast<std::uint32_t>(month);
    result.day = static_cast<std::uint32_t>(day_of_year - (153 * mp + 2) / 5 + 1);
    result.hour = static_cast<std::uint32_t>(of_day / 3600);
    result.minute = static_cast<std::uint32_t>(of_day / 60 % 60);
    result.second = static_cast<std::uint32_t>(of_day % 60);
    return result;
}

}  // namespace hushwell
