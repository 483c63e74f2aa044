#include "i18n/messages.h"

#include <algorithm>
#include <vector>

#include "i18n/unicode.h"

namespace hushwell {

std::string fill_template(std::string_view text, std::span<const TemplateArgument> arguments) {
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto argument =
            std::find_if(arguments.begin(), arguments.end(),
                         [name](const TemplateArgument& a) { return a.first == name; });
        if (argument == arguments.end()) {
            // Not a placeholder here; a later "{" may still start one ("{{app}").
            result.append(text.substr(pos, open + 1 - pos));
            pos = open + 1;
            continue;
        }
        result.append(text.substr(pos, open - pos)).append(argument->second);
        pos = close + 1;
    }
    result.append(text.substr(std::min(pos, text.size())));
    return result;
}

std::string fill_template(std::string_view text,
                          std::initializer_list<TemplateArgument> arguments) {
    return fill_template(text,
                         std::span<const TemplateArgument>(arguments.begin(), arguments.size()));
}

namespace {

// Characters that would act on a terminal or a message box instead of being shown: the C0
// and C1 controls (DEL too) and the bidirectional marks, embeddings, overrides and isolates.
bool shown_as_escape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void append_escape(std::string& out, char32_t c) {
    // Written the way config.json itself writes a control character.
    static constexpr char kHex[] = "0123456789abcdef";
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(c >> shift) & 0xF]);
}

}  // namespace

std::string quoted_excerpt(std::string_view value) {
    constexpr std::size_t kMaxCharacters = 64;
    std::string excerpt;
    std::size_t pos = 0;
    for (std::size_t count = 0; count < kMaxCharacters && pos < value.size(); ++count) {
        const std::size_t start = pos;
        const char32_t c = decode_utf8(value, pos);
        if (shown_as_escape(c)) {
            append_escape(excerpt, c);
        } else {
            excerpt.append(value.substr(start, pos - start));
        }
    }
    if (pos < value.size()) excerpt.append("\u2026");
    return excerpt;
}

std::string_view message_text(Language language, MessageKey key) {
    return catalogue_for(language)[static_cast<std::size_t>(key)];
}

std::string_view message_text(MessageKey key) { return message_text(current_language(), key); }

std::string format_message(Language language, MessageKey key,
                           std::initializer_list<TemplateArgument> arguments) {
    std::vector<TemplateArgument> all;
    all.reserve(arguments.size() + 1);
    all.emplace_back("app", message_text(language, MessageKey::AppName));
    all.insert(all.end(), arguments.begin(), arguments.end());
    return fill_template(message_text(language, key), all);
}

std::string format_message(MessageKey key, std::initializer_list<TemplateArgument> arguments) {
    return format_message(current_language(), key, arguments);
}

}  // namespace hushwell
