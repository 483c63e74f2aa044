#include "i18n/messages.h"

#include "i18n/unicode.h"

namespace hushwell {

std::string fill_template(std::string_view text, std::initializer_list<TemplateArgument> arguments) {
    std::string result(text);
    for (const auto& [name, value] : arguments) {
        std::string placeholder;
        placeholder.reserve(name.size() + 2);
        placeholder.append(1, '{').append(name).append(1, '}');
        std::size_t pos = result.find(placeholder);
        while (pos != std::string::npos) {
            result.replace(pos, placeholder.size(), value);
            pos = result.find(placeholder, pos + value.size());
        }
    }
    return result;
}

std::string quoted_excerpt(std::string_view value) {
    constexpr std::size_t kMaxCharacters = 64;
    std::size_t pos = 0;
    for (std::size_t count = 0; count < kMaxCharacters && pos < value.size(); ++count) {
        decode_utf8(value, pos);
    }
    if (pos >= value.size()) return std::string(value);
    std::string excerpt(value.substr(0, pos));
    excerpt.append("\u2026");
    return excerpt;
}

std::string_view message_text(Language language, MessageKey key) {
    return catalogue_for(language)[static_cast<std::size_t>(key)];
}

std::string_view message_text(MessageKey key) { return message_text(current_language(), key); }

std::string format_message(Language language, MessageKey key,
                           std::initializer_list<TemplateArgument> arguments) {
    // {app} first, so that a value which happens to contain "{app}" stays as given.
    const std::string text = fill_template(message_text(language, key),
                                           {{"app", message_text(language, MessageKey::AppName)}});
    return fill_template(text, arguments);
}

std::string format_message(MessageKey key, std::initializer_list<TemplateArgument> arguments) {
    return format_message(current_language(), key, arguments);
}

}  // namespace hushwell
