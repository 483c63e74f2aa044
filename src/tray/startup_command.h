#pragma once
// The text of the "start with Windows" registration: a quoted program path.

#include <string>
#include <string_view>

namespace hushwell {

// The program path named by a stored command: the text between its first two quotes when
// it starts with one that has a partner, otherwise the whole trimmed text.
std::string startup_program_path(std::string_view stored_command);

}  // namespace hushwell
