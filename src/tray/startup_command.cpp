#include "tray/startup_command.h"

#include "i18n/unicode.h"

namespace hushwell {

std::string startup_program_path(std::string_view stored_command) {
    const std::string_view text = trim_white_space(stored_command);
    if (!text.empty() && text.front() == '"') {
        const std::size_t closing = text.find('"', 1);
        if (closing != std::string_view::npos) return std::string(text.substr(1, closing - 1));
    }
    return std::string(text);
}

}  // namespace hushwell
