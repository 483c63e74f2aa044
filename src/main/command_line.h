#pragma once
// Splitting the process command line into arguments by the Windows rules.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hushwell {

// The whole command line, program path first, split like the C runtime does: white space
// separates, double quotes group, backslashes escape a following quote. The program path
// is split by its own simpler rule (quotes only) and kept as element 0.
std::vector<std::u16string> split_command_line(std::u16string_view command_line);

struct Arguments {
    std::vector<std::string> texts;  // UTF-8, program path removed
    // An argument that is not valid UTF-16 cannot be named faithfully; the first such one
    // is remembered so that the command line can be refused as an unknown argument.
    std::optional<std::size_t> first_invalid;
};

Arguments program_arguments(std::u16string_view command_line);

}  // namespace hushwell
