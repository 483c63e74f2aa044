#pragma once
// Numbers as the program prints them to people: whole values without a fraction, others
// in the shortest decimal form that reads back as the same double, never with an exponent.

#include <string>

namespace hushwell {

std::string number_text(double value);

}  // namespace hushwell
