#include <gtest/gtest.h>

#include "i18n/language.h"
#include "i18n/messages.h"

namespace hushwell {
namespace {

using L = Language;

struct CodeCase {
    std::string_view text;
    std::optional<Language> expected;
};

class ParseLanguageCode : public testing::TestWithParam<CodeCase> {};

TEST_P(ParseLanguageCode, Parses) {
    EXPECT_EQ(parse_language_code(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseLanguageCode,
    testing::Values(CodeCase{"en", L::English}, CodeCase{"DE", L::German}, CodeCase{"es", L::Spanish},
                    CodeCase{"fr", L::French}, CodeCase{"pl", L::Polish},
                    CodeCase{" pt_br\t", L::PortugueseBrazil}, CodeCase{"PT-BR", L::PortugueseBrazil},
                    CodeCase{"pt-Br", L::PortugueseBrazil}, CodeCase{"pt-PT", L::PortuguesePortugal},
                    CodeCase{"ru", L::Russian}, CodeCase{"uk", L::Ukrainian},
                    CodeCase{"zh-CN", L::ChineseSimplified}, CodeCase{"zh-SG", L::ChineseSimplified},
                    CodeCase{"zh_Hans", L::ChineseSimplified}, CodeCase{"zh-TW", L::ChineseTraditional},
                    CodeCase{"zh-HK", L::ChineseTraditional}, CodeCase{"zh-MO", L::ChineseTraditional},
                    CodeCase{"zh-Hant", L::ChineseTraditional},
                    // U+3000 and U+00A0 are white space too.
                    CodeCase{"\u3000ru\u00a0", L::Russian}, CodeCase{"pt", std::nullopt},
                    CodeCase{"zh", std::nullopt}, CodeCase{"", std::nullopt},
                    CodeCase{"   ", std::nullopt}, CodeCase{"de-DE", std::nullopt},
                    CodeCase{"auto", std::nullopt}, CodeCase{"e n", std::nullopt},
                    CodeCase{"zh--tw", std::nullopt}));

TEST(NormalizeLanguageSetting, GivesAutoOrCanonicalCode) {
    EXPECT_EQ(normalize_language_setting(" ZH_hk "), "zh-TW");
    EXPECT_EQ(normalize_language_setting("AuTo"), "auto");
    EXPECT_EQ(normalize_language_setting("\tauto\n"), "auto");
    EXPECT_EQ(normalize_language_setting("pt_br"), "pt-BR");
    EXPECT_EQ(normalize_language_setting("de-DE"), std::nullopt);
    EXPECT_EQ(normalize_language_setting("automatic"), std::nullopt);
    EXPECT_EQ(normalize_language_setting("au_to"), std::nullopt);
    EXPECT_TRUE(is_valid_language_setting("Fr"));
    EXPECT_FALSE(is_valid_language_setting(""));
}

TEST(LanguageSettingForRow, RowsOneToElevenAreTheLanguages) {
    EXPECT_EQ(language_setting_for_row(0), "auto");
    EXPECT_EQ(language_setting_for_row(-1), "auto");
    EXPECT_EQ(language_setting_for_row(12), "auto");
    EXPECT_EQ(language_setting_for_row(1), "en");
    EXPECT_EQ(language_setting_for_row(6), "pt-BR");
    EXPECT_EQ(language_setting_for_row(11), "zh-TW");
}

struct SystemCase {
    std::uint16_t ui_language;
    std::u16string_view locale_name;
    Language expected;
};

class LanguageForSystem : public testing::TestWithParam<SystemCase> {};

TEST_P(LanguageForSystem, Detects) {
    const auto& c = GetParam();
    EXPECT_EQ(language_for_system(c.ui_language, c.locale_name), c.expected)
        << std::hex << c.ui_language;
}

INSTANTIATE_TEST_SUITE_P(
    UiLanguages, LanguageForSystem,
    testing::Values(SystemCase{0x0C04, u"", L::ChineseTraditional},
                    SystemCase{0x0804, u"", L::ChineseSimplified},
                    SystemCase{0x1404, u"", L::ChineseTraditional},
                    SystemCase{0x0404, u"", L::ChineseTraditional},
                    SystemCase{0x1004, u"", L::ChineseSimplified},
                    SystemCase{0x7C04, u"", L::ChineseSimplified},
                    SystemCase{0x7804, u"", L::ChineseSimplified},
                    SystemCase{0x0407, u"", L::German}, SystemCase{0x0807, u"", L::German},
                    SystemCase{0x0C0A, u"", L::Spanish}, SystemCase{0x040C, u"", L::French},
                    SystemCase{0x0415, u"", L::Polish}, SystemCase{0x0416, u"", L::PortugueseBrazil},
                    SystemCase{0x0816, u"", L::PortuguesePortugal},
                    SystemCase{0x0419, u"", L::Russian}, SystemCase{0x0422, u"", L::Ukrainian},
                    SystemCase{0x0409, u"", L::English}, SystemCase{0x0809, u"", L::English},
                    SystemCase{0x0411, u"de-DE", L::English}));

INSTANTIATE_TEST_SUITE_P(
    LocaleNames, LanguageForSystem,
    testing::Values(SystemCase{0x0000, u"zh-Hant-TW", L::ChineseTraditional},
                    SystemCase{0x0C00, u"zh_HK", L::ChineseTraditional},
                    SystemCase{0x0000, u"zh-MO", L::ChineseTraditional},
                    SystemCase{0x0000, u"zh", L::ChineseSimplified},
                    SystemCase{0x0000, u"zh-Hans-CN", L::ChineseSimplified},
                    SystemCase{0x0000, u"pt-BR", L::PortugueseBrazil},
                    SystemCase{0x0000, u"pt", L::PortuguesePortugal},
                    SystemCase{0x0000, u"PT_br", L::PortugueseBrazil},
                    SystemCase{0x0000, u" de-AT ", L::German}, SystemCase{0x0000, u"uk-UA", L::Ukrainian},
                    SystemCase{0x0000, u"ru", L::Russian}, SystemCase{0x0000, u"es-419", L::Spanish},
                    SystemCase{0x0000, u"sr-Latn-RS", L::English},
                    SystemCase{0x0000, u"fil-PH", L::English}, SystemCase{0x0000, u"", L::English},
                    SystemCase{0x0000, u"  ", L::English}, SystemCase{0x0000, u"-de", L::English}));

TEST(LanguageForSystem, UnpairedSurrogateInLocaleNameIsNotALanguage) {
    const char16_t name[] = {u'd', u'e', 0xD800, 0};
    EXPECT_EQ(language_for_system(0, name), L::English);
}

// A fake system whose answers the test sets, counting how often the locale is asked.
struct FakeSystem {
    static inline std::uint16_t ui = 0x0409;
    static inline std::u16string locale;
    static inline int locale_queries = 0;
    static std::uint16_t ui_language() { return ui; }
    static std::u16string locale_name() {
        ++locale_queries;
        return locale;
    }
};
constexpr SystemLanguageQuery kFakeQuery{&FakeSystem::ui_language, &FakeSystem::locale_name};

class CurrentLanguage : public testing::Test {
protected:
    void SetUp() override {
        FakeSystem::ui = 0x0409;
        FakeSystem::locale.clear();
        FakeSystem::locale_queries = 0;
        install_system_language_query(&kFakeQuery);
        reset_current_language();
    }
    void TearDown() override {
        install_system_language_query(nullptr);
        reset_current_language();
    }
};

TEST_F(CurrentLanguage, UnsetCellIsFixedToTheSystemLanguageOnFirstRead) {
    FakeSystem::ui = 0x0419;
    EXPECT_EQ(message_text(MessageKey::AppName), message_text(L::Russian, MessageKey::AppName));
    EXPECT_EQ(current_language(), L::Russian);
    FakeSystem::ui = 0x0407;  // later changes of the system do not move a fixed language
    EXPECT_EQ(current_language(), L::Russian);
}

TEST_F(CurrentLanguage, SetValueWins) {
    set_current_language(L::Polish);
    EXPECT_EQ(current_language(), L::Polish);
}

TEST_F(CurrentLanguage, LocaleNameOnlyAskedForNeutralUiLanguage) {
    FakeSystem::ui = 0x0407;
    EXPECT_EQ(detect_system_language(), L::German);
    EXPECT_EQ(FakeSystem::locale_queries, 0);
    FakeSystem::ui = 0x0000;
    FakeSystem::locale = u"pt-BR";
    EXPECT_EQ(detect_system_language(), L::PortugueseBrazil);
    EXPECT_EQ(FakeSystem::locale_queries, 1);
}

TEST_F(CurrentLanguage, SettingTextAutoAndUnknownFollowTheSystem) {
    FakeSystem::ui = 0x0C0A;
    EXPECT_EQ(language_from_setting(" AUTO "), L::Spanish);
    EXPECT_EQ(language_from_setting("automatic"), L::Spanish);
    EXPECT_EQ(language_from_setting("xx"), L::Spanish);
    EXPECT_EQ(language_from_setting(" uk"), L::Ukrainian);
}

TEST(LanguageNames, CodesAndNamesInEnumOrder) {
    EXPECT_EQ(language_code(L::PortugueseBrazil), "pt-BR");
    EXPECT_EQ(language_name(L::ChineseTraditional), "中文（繁體）");
    for (std::size_t i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        EXPECT_EQ(parse_language_code(language_code(language)), language);
        EXPECT_EQ(language_setting_for_row(static_cast<int>(i) + 1), language_code(language));
    }
}

TEST(NoSystemQuery, DetectsEnglish) {
    install_system_language_query(nullptr);
    EXPECT_EQ(detect_system_language(), L::English);
}

}  // namespace
}  // namespace hushwell
