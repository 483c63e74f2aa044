#pragma once
// Interface languages: their codes, the language setting's text forms, the system
// language and the process-wide current language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hushwell {

enum class Language : std::uint8_t {
    English = 0,
    German = 1,
    Spanish = 2,
    French = 3,
    Polish = 4,
    PortugueseBrazil = 5,
    PortuguesePortugal = 6,
    Russian = 7,
    Ukrainian = 8,
    ChineseSimplified = 9,
    ChineseTraditional = 10,
};

inline constexpr std::size_t kLanguageCount = 11;

std::string_view language_code(Language language);  // "en", "pt-BR", "zh-TW", …
std::string_view language_name(Language language);  // "Deutsch", "中文（繁體）", …

std::optional<Language> parse_language_code(std::string_view text);
// "auto", a language code, or nothing when the text is neither.
std::optional<std::string> normalize_language_setting(std::string_view text);
bool is_valid_language_setting(std::string_view text);
std::string language_setting_for_row(int row);

// What the system reports about its language; the Win32 layer supplies the real one.
struct SystemLanguageQuery {
    std::uint16_t (*ui_language)();     // GetUserDefaultUILanguage
    std::u16string (*locale_name)();    // user locale name, empty on failure
};
Language language_for_system(std::uint16_t ui_language, std::u16string_view locale_name);
Language language_for_system(const SystemLanguageQuery& query);

// Installs the query used by detect_system_language; without one the system is English.
void install_system_language_query(const SystemLanguageQuery* query);
Language detect_system_language();

Language language_from_setting(std::string_view text);

Language current_language();
void set_current_language(Language language);
// Forgets the current language, so that the next reader detects it again (tests).
void reset_current_language();

}  // namespace hushwell
