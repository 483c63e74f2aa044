#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "i18n/catalogues.h"
#include "i18n/unicode.h"

namespace hushwell {
namespace {

std::map<std::string, int> placeholders(std::string_view text) {
    std::map<std::string, int> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const auto name = text.substr(open + 1, close - open - 1);
        if (!name.empty() &&
            std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            ++found[std::string(name)];
        }
    }
    return found;
}

// Terminal columns: East Asian wide and fullwidth characters take two.
bool is_wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

struct Column {
    std::size_t value = 0;  // column where the value after the run of spaces starts
};

// The first run of two or more spaces after leading spaces and the first word, or the
// first single space after a colon when no longer run exists.
std::optional<Column> value_column(std::string_view text) {
    std::size_t pos = 0, column = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos, ++column;
    std::optional<Column> after_colon;
    char32_t previous = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            std::size_t run = 0;
            const std::size_t start = column;
            while (pos < text.size() && text[pos] == ' ') ++pos, ++run, ++column;
            if (run >= 2) return Column{start + run};
            if (!after_colon && (previous == ':' || previous == 0xFF1A))
                after_colon = Column{start + 1};
            previous = ' ';
            continue;
        }
        previous = decode_utf8(text, pos);
        column += is_wide(previous) ? 2 : 1;
    }
    return after_colon;
}

struct CatalogueCase {
    const char* name;
    Language language;
    std::set<int> same_as_english;  // names, codes and symbols only
};

class EveryCatalogue : public testing::TestWithParam<CatalogueCase> {
protected:
    const Catalogue& catalogue() const { return catalogue_for(GetParam().language); }
    std::string_view text(int key) const { return catalogue()[static_cast<std::size_t>(key)]; }
};

TEST_P(EveryCatalogue, EntriesAreNonEmptyWithEnglishPlaceholders) {
    for (int key = 0; key < static_cast<int>(kMessageCount); ++key) {
        EXPECT_FALSE(text(key).empty()) << key;
        EXPECT_EQ(placeholders(text(key)), placeholders(kEnglishCatalogue[key])) << key;
    }
}

TEST_P(EveryCatalogue, OnlyTheAboutDescriptionHasALineBreak) {
    for (int key = 0; key < static_cast<int>(kMessageCount); ++key) {
        const auto t = text(key);
        const auto line_feeds = std::count(t.begin(), t.end(), '\n');
        EXPECT_EQ(line_feeds, key == 73 ? 1 : 0) << key;
        EXPECT_EQ(t.find('\r'), std::string_view::npos) << key;
        EXPECT_NE(t.back(), '\n') << key;
        EXPECT_EQ(t.find("\u2028"), std::string_view::npos) << key;
    }
}

TEST_P(EveryCatalogue, IsTranslatedExceptNamesAndSymbols) {
    if (GetParam().language == Language::English) {
        GTEST_SKIP();
    }
    for (int key = 0; key < static_cast<int>(kMessageCount); ++key) {
        const bool allowed = GetParam().same_as_english.count(key) > 0;
        if (!allowed) {
            EXPECT_NE(text(key), kEnglishCatalogue[key]) << key;
        }
    }
}

TEST_P(EveryCatalogue, ProductNameIsSet) {
    EXPECT_NE(text(0).find_first_not_of(' '), std::string_view::npos);
}

// Terminal columns of a line.
std::size_t terminal_columns(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size();) count += is_wide(decode_utf8(text, pos)) ? 2 : 1;
    return count;
}

TEST_P(EveryCatalogue, HelpDescriptionsLineUp) {
    std::set<std::size_t> columns;
    for (int key = 122; key <= 127; ++key) {
        EXPECT_EQ(text(key).substr(0, 4), "  --") << key;
        const auto column = value_column(text(key));
        ASSERT_TRUE(column) << key;
        columns.insert(column->value);
    }
    EXPECT_EQ(columns.size(), 1u);
}

// A line as wide as the console (120 columns by default) already moves the cursor to the
// next line, so the line feed after it leaves an empty one.
TEST_P(EveryCatalogue, HelpLinesFitADefaultConsole) {
    for (int key = 120; key <= 127; ++key) {
        std::string line(text(key));
        if (const auto app = line.find("{app}"); app != std::string::npos)
            line.replace(app, 5, text(0));
        EXPECT_LT(terminal_columns(line), 120u) << key << ": " << line;
    }
}

// The values of the report start in one column. English keeps its own pattern, which its
// users know: the settings file one column early and the blackout windows one column late.
TEST_P(EveryCatalogue, CheckReportValuesLineUp) {
    const bool english = GetParam().language == Language::English;
    std::optional<std::size_t> shared;
    for (int key : {135, 138, 139, 140, 143, 148, 149}) {
        const auto column = value_column(text(key));
        ASSERT_TRUE(column) << key;
        if (!shared) shared = column->value;
        EXPECT_EQ(column->value, *shared) << key;
    }
    for (const auto& [key, offset] : {std::pair{131, -1}, std::pair{142, 1}}) {
        const auto column = value_column(text(key));
        ASSERT_TRUE(column) << key;
        const auto expected = static_cast<std::ptrdiff_t>(*shared) + (english ? offset : 0);
        EXPECT_EQ(static_cast<std::ptrdiff_t>(column->value), expected) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EveryCatalogue,
    testing::Values(CatalogueCase{"en", Language::English, {}},
                    // "Website" is the word German Windows uses.
                    CatalogueCase{"de", Language::German, {0, 1, 13, 75}},
                    // "Error" is the Spanish word as well.
                    CatalogueCase{"es", Language::Spanish, {0, 1, 13, 119}},
                    CatalogueCase{"fr", Language::French, {0, 1}},
                    CatalogueCase{"pl", Language::Polish, {0, 1, 13}},
                    CatalogueCase{"pt_BR", Language::PortugueseBrazil, {0, 1, 13}},
                    CatalogueCase{"pt_PT", Language::PortuguesePortugal, {0, 1, 13}},
                    CatalogueCase{"ru", Language::Russian, {0, 1}},
                    CatalogueCase{"uk", Language::Ukrainian, {0, 1}},
                    CatalogueCase{"zh_CN", Language::ChineseSimplified, {0}},
                    CatalogueCase{"zh_TW", Language::ChineseTraditional, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnglishCatalogue, KeepsTypographyAndColumns) {
    EXPECT_EQ(kEnglishCatalogue[135], "Startup:         {state}");
    EXPECT_EQ(kEnglishCatalogue[138], "Screen:          {w}\u00d7{h}");
    EXPECT_EQ(kEnglishCatalogue[14],
              "\u201c{app}\u201d is already running. Its icon is in the notification area (next to "
              "the clock).");
    EXPECT_EQ(kEnglishCatalogue[17], "Settings\u2026");
    EXPECT_EQ(kEnglishCatalogue[39],
              "\u201c{value}\u201d: hours must be 00\u201323, minutes 00\u201359.");
    EXPECT_EQ(kEnglishCatalogue[59],
              "Parameter break_blackout_windows must be an array of strings like \"16:55-17:30\".");
}

// "каждые 21 мин" and "кожні 1 хв" are wrong: the word before a count must not depend on
// the number, as "раз в" and "раз на" do not.
TEST(SlavicCatalogues, NoWordBeforeACountAgreesWithIt) {
    const struct {
        const Catalogue* catalogue;
        std::vector<std::string_view> words;
    } cases[] = {
        {&kRussianCatalogue, {"каждые {", "каждую {", "каждый {", "каждое {"}},
        {&kUkrainianCatalogue, {"кожні {", "кожну {", "кожен {", "кожне {"}},
    };
    for (const auto& c : cases) {
        for (std::size_t key = 0; key < kMessageCount; ++key) {
            for (const auto word : c.words) {
                EXPECT_EQ((*c.catalogue)[key].find(word), std::string_view::npos)
                    << key << " " << word;
            }
        }
    }
}

TEST(PortugueseCatalogues, DifferWhereTheVariantsDiffer) {
    const std::set<int> differing = {
        4,   5,   6,   11,  12,  14,  16,  17,  19,  21,  22,  23,  24,  25,  26,  28,
        29,  35,  44,  49,  50,  51,  52,  59,  68,  69,  70,  71,  73,  74,  77,  79,
        80,  81,  89,  90,  94,  96,  97,  98,  99,  103, 104, 105, 106, 114, 116, 117,
        120, 121, 122, 123, 124, 125, 129, 131, 133, 134, 135, 138, 143, 147, 148, 150,
        153, 154, 156, 157, 158, 160, 161, 162, 163, 164, 165, 168, 169, 170};
    ASSERT_EQ(differing.size(), 78u);
    for (int key : differing) {
        EXPECT_NE(kPortugueseBrazilCatalogue[key], kPortuguesePortugalCatalogue[key]) << key;
    }
}

}  // namespace
}  // namespace hushwell
