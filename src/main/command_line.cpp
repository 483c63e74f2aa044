#include "main/command_line.h"

#include "i18n/unicode.h"

namespace hushwell {
namespace {

bool is_separator(char16_t c) { return c == u' ' || c == u'\t'; }

// The program path: up to the first white space, or between quotes when it starts with
// one; backslashes have no special meaning there.
std::size_t split_program_path(std::u16string_view line, std::u16string& path) {
    std::size_t pos = 0;
    bool quoted = false;
    while (pos < line.size()) {
        const char16_t c = line[pos];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && is_separator(c)) {
            break;
        } else {
            path.push_back(c);
        }
        ++pos;
    }
    return pos;
}

}  // namespace

std::vector<std::u16string> split_command_line(std::u16string_view line) {
    std::vector<std::u16string> arguments(1);
    std::size_t pos = split_program_path(line, arguments[0]);
    while (true) {
        while (pos < line.size() && is_separator(line[pos])) ++pos;
        if (pos >= line.size()) break;

        std::u16string argument;
        bool quoted = false;
        while (pos < line.size()) {
            const char16_t c = line[pos];
            if (c == u'\\') {
                std::size_t backslashes = 0;
                while (pos < line.size() && line[pos] == u'\\') ++backslashes, ++pos;
                if (pos < line.size() && line[pos] == u'"') {
                    // 2n backslashes and a quote: n backslashes, the quote toggles quoting;
                    // 2n+1: n backslashes and a literal quote.
                    argument.append(backslashes / 2, u'\\');
                    if (backslashes % 2 == 1) {
                        argument.push_back(u'"');
                        ++pos;
                    }
                } else {
                    argument.append(backslashes, u'\\');
                }
                continue;
            }
            if (c == u'"') {
                // Inside quotes, a doubled quote stands for one literal quote.
                if (quoted && pos + 1 < line.size() && line[pos + 1] == u'"') {
                    argument.push_back(u'"');
                    pos += 2;
                } else {
                    quoted = !quoted;
                    ++pos;
                }
                continue;
            }
            if (!quoted && is_separator(c)) break;
            argument.push_back(c);
            ++pos;
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

Arguments program_arguments(std::u16string_view command_line) {
    const auto split = split_command_line(command_line);
    Arguments result;
    for (std::size_t i = 1; i < split.size(); ++i) {
        if (!result.first_invalid && !is_valid_utf16(split[i])) result.first_invalid = i - 1;
        result.texts.push_back(utf16_to_utf8(split[i]));
    }
    return result;
}

}  // namespace hushwell
