#pragma once
// The product version, shown by --version, --check and the About window.

#include <string_view>

namespace hushwell {

inline constexpr std::string_view kProductVersion = "1.0.0";

}  // namespace hushwell
