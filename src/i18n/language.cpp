#include "i18n/language.h"

#include <array>
#include <atomic>
#include <vector>

#include "common/ascii.h"
#include "common/split.h"
#include "i18n/unicode.h"

namespace hushwell {
namespace {

struct LanguageInfo {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"pl", "Polski"},
    {"pt-BR", "Português (Brasil)"},
    {"pt-PT", "Português (Portugal)"},
    {"ru", "Русский"},
    {"uk", "Українська"},
    {"zh-CN", "中文（简体）"},
    {"zh-TW", "中文（繁體）"},
}};

struct CodeAlias {
    std::string_view folded;
    Language language;
};

constexpr std::array<CodeAlias, 16> kCodeAliases = {{
    {"en", Language::English},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"fr", Language::French},
    {"pl", Language::Polish},
    {"pt-br", Language::PortugueseBrazil},
    {"pt-pt", Language::PortuguesePortugal},
    {"ru", Language::Russian},
    {"uk", Language::Ukrainian},
    {"zh-cn", Language::ChineseSimplified},
    {"zh-sg", Language::ChineseSimplified},
    {"zh-hans", Language::ChineseSimplified},
    {"zh-tw", Language::ChineseTraditional},
    {"zh-hk", Language::ChineseTraditional},
    {"zh-mo", Language::ChineseTraditional},
    {"zh-hant", Language::ChineseTraditional},
}};

constexpr std::uint8_t kUnset = 255;
std::atomic<std::uint8_t> g_current_language{kUnset};
std::atomic<const SystemLanguageQuery*> g_system_query{nullptr};

// "_" becomes "-" and ASCII letters lower case; everything else is kept as it is.
std::string fold_code(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = c == '_' ? '-' : ascii_lower(c);
    }
    return folded;
}

bool is_auto(std::string_view trimmed) { return fold_code(trimmed) == "auto"; }

Language language_for_locale_name(std::u16string_view locale_name) {
    const std::string utf8 = utf16_to_utf8(locale_name);
    const std::string folded = fold_code(trim_white_space(utf8));
    if (folded.empty()) return Language::English;
    const auto parts = split(folded, '-');
    const std::string_view first = parts[0];
    if (first.size() != 2) return Language::English;
    const std::string_view second = parts.size() > 1 ? parts[1] : std::string_view{};
    if (first == "pt") {
        return parts.size() > 1 && second == "br" ? Language::PortugueseBrazil
                                                   : Language::PortuguesePortugal;
    }
    if (first == "zh") {
        const bool traditional = parts.size() > 1 && (second == "tw" || second == "hk" ||
                                                      second == "mo" || second == "hant");
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    for (const std::string_view single : {"en", "de", "es", "fr", "pl", "ru", "uk"}) {
        if (first == single) return *parse_language_code(single);
    }
    return Language::English;
}

}  // namespace

std::string_view language_code(Language language) {
    return kLanguages[static_cast<std::size_t>(language) % kLanguageCount].code;
}

std::string_view language_name(Language language) {
    return kLanguages[static_cast<std::size_t>(language) % kLanguageCount].name;
}

std::optional<Language> parse_language_code(std::string_view text) {
    const std::string_view trimmed = trim_white_space(text);
    if (trimmed.empty()) return std::nullopt;
    const std::string folded = fold_code(trimmed);
    for (const auto& alias : kCodeAliases) {
        if (alias.folded == folded) return alias.language;
    }
    return std::nullopt;
}

std::optional<std::string> normalize_language_setting(std::string_view text) {
    const std::string_view trimmed = trim_white_space(text);
    if (is_auto(trimmed)) return std::string("auto");
    if (const auto language = parse_language_code(trimmed)) {
        return std::string(language_code(*language));
    }
    return std::nullopt;
}

bool is_valid_language_setting(std::string_view text) {
    return normalize_language_setting(text).has_value();
}

std::string language_setting_for_row(int row) {
    if (row >= 1 && row <= static_cast<int>(kLanguageCount)) {
        return std::string(language_code(static_cast<Language>(row - 1)));
    }
    return "auto";
}

Language language_for_system(std::uint16_t ui_language, std::u16string_view locale_name) {
    const unsigned primary = ui_language & 0x3FFu;
    const unsigned sublanguage = ui_language >> 10;
    switch (primary) {
        case 0x04:
            if (ui_language >= 0x1800) return Language::ChineseSimplified;
            return (sublanguage == 1 || sublanguage == 3 || sublanguage == 5)
                       ? Language::ChineseTraditional
                       : Language::ChineseSimplified;
        case 0x07: return Language::German;
        case 0x0A: return Language::Spanish;
        case 0x0C: return Language::French;
        case 0x15: return Language::Polish;
        case 0x16:
            return sublanguage == 1 ? Language::PortugueseBrazil : Language::PortuguesePortugal;
        case 0x19: return Language::Russian;
        case 0x22: return Language::Ukrainian;
        case 0x00: return language_for_locale_name(locale_name);
        default: return Language::English;
    }
}

Language language_for_system(const SystemLanguageQuery& query) {
    const std::uint16_t ui_language = query.ui_language();
    // The locale name is only asked for when the UI language leaves the choice open.
    if ((ui_language & 0x3FFu) != 0) return language_for_system(ui_language, u"");
    return language_for_system(ui_language, query.locale_name());
}

void install_system_language_query(const SystemLanguageQuery* query) { g_system_query = query; }

Language detect_system_language() {
    const SystemLanguageQuery* query = g_system_query.load();
    return query ? language_for_system(*query) : Language::English;
}

Language language_from_setting(std::string_view text) {
    const std::string_view trimmed = trim_white_space(text);
    if (!is_auto(trimmed)) {
        if (const auto language = parse_language_code(trimmed)) return *language;
    }
    return detect_system_language();
}

Language current_language() {
    const std::uint8_t value = g_current_language.load();
    if (value < kLanguageCount) return static_cast<Language>(value);
    const Language detected = detect_system_language();
    g_current_language.exchange(static_cast<std::uint8_t>(detected));
    return detected;
}

void set_current_language(Language language) {
    g_current_language.exchange(static_cast<std::uint8_t>(language));
}

void reset_current_language() { g_current_language.exchange(kUnset); }

}  // namespace hushwell
