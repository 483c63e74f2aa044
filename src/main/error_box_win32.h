#pragma once

#include <string_view>

namespace hushwell::win32 {

// A modal error box without owner, captioned with the product name.
void show_error_box(std::string_view text);

}  // namespace hushwell::win32
