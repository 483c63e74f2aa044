#include <gtest/gtest.h>

#include <optional>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "main/screen_commands.h"

namespace hushwell {
namespace {

// The two commands against fake screens that record how they were called.
class ScreenCommandTest : public testing::Test {
protected:
    void SetUp() override {
        set_current_language(Language::English);
        platform.print_line = [this](std::string_view line) { lines.emplace_back(line); };
        platform.load_settings = [this]() -> Result<Settings> {
            ++loads;
            if (load_error) return Error{*load_error};
            return settings;
        };
        platform.screens.acquire_screen_slot = [this](std::uint32_t limit,
                                                      const std::atomic<bool>& stop) {
            slot_limit = limit;
            EXPECT_FALSE(stop.load());
            if (slot_free) ++slot_held;
            return slot_free;
        };
        platform.screens.release_screen_slot = [this] { --slot_held; };
        platform.screens.show_break_screen = [this](std::uint32_t duration, double fade,
                                                    const std::atomic<bool>& stop) {
            EXPECT_EQ(slot_held, 1) << "a break is shown only while holding the slot";
            EXPECT_FALSE(stop.load());
            break_shown = std::make_pair(duration, fade);
            return reason;
        };
        platform.screens.show_bedtime_screen =
            [this](double fade, std::uint32_t auto_hide, HotkeySource hotkey,
                   const std::atomic<bool>& stop, StillEnabledCheck still_enabled,
                   std::atomic<bool>& showing, ScreenChangeCallback change) {
                EXPECT_FALSE(stop.load());
                EXPECT_TRUE(still_enabled());
                showing.store(true);
                change();
                bedtime_shown = Bedtime{fade, auto_hide, hotkey()};
                if (language_at_close) set_current_language(*language_at_close);
                return reason;
            };
    }
    void TearDown() override { reset_current_language(); }

    int run_break(std::vector<std::string> arguments) {
        return run_break_command(arguments, platform);
    }
    int run_bedtime(std::vector<std::string> arguments) {
        return run_bedtime_command(arguments, platform);
    }

    struct Bedtime {
        double fade;
        std::uint32_t auto_hide;
        std::string hotkey;
    };

    ScreenCommandPlatform platform;
    Settings settings;
    std::optional<std::string> load_error;
    bool slot_free = true;
    int slot_held = 0;
    std::uint32_t slot_limit = 0;
    CloseReason reason = CloseReason::AutoHideOrEnded;
    std::optional<Language> language_at_close;
    int loads = 0;
    std::optional<std::pair<std::uint32_t, double>> break_shown;
    std::optional<Bedtime> bedtime_shown;
    std::vector<std::string> lines;
};

const char kBreakBadSeconds[] = "Error: --break: specify a duration in seconds from 1 to 3600.";
const char kBedtimeBadSeconds[] =
    "Error: --bedtime: specify auto-hide in seconds from 0 to 3600.";

std::string break_starting(int seconds) {
    std::string line = "Break screen: ";
    line.append(std::to_string(seconds));
    line.append(" s. Input is blocked until the countdown ends.");
    return line;
}

TEST_F(ScreenCommandTest, BreakSecondsAcceptDigitsWithAnOptionalPlus) {
    for (const auto& [argument, seconds] : std::vector<std::pair<std::string, std::uint32_t>>{
             {"+60", 60}, {"0060", 60}, {"1", 1}, {"3600", 3600}, {"+0003600", 3600}}) {
        lines.clear();
        EXPECT_EQ(run_break({argument}), 0) << argument;
        ASSERT_TRUE(break_shown) << argument;
        EXPECT_EQ(break_shown->first, seconds) << argument;
        EXPECT_EQ(lines, (std::vector<std::string>{break_starting(seconds), "Done."}));
    }
    EXPECT_EQ(slot_limit, 60u);
    EXPECT_EQ(slot_held, 0) << "the slot is given back";
}

TEST_F(ScreenCommandTest, BreakSecondsRefuseEverythingElse) {
    for (const std::string argument :
         {"0", "-5", "3601", "1.5", "60s", "99999999999", "4294967296", "4294967355", "", "+",
          "++5", " 5", "5 ", "\xd9\xa5", "0x10"}) {
        lines.clear();
        EXPECT_EQ(run_break({argument}), 1) << argument;
        EXPECT_EQ(lines, (std::vector<std::string>{kBreakBadSeconds})) << argument;
    }
    EXPECT_FALSE(break_shown);
}

TEST_F(ScreenCommandTest, BreakWithoutSecondsUsesTheSettings) {
    settings.break_duration_seconds = 90;
    settings.break_fade_in_seconds = 12.5;
    settings.break_enabled = false;  // a test screen ignores this
    EXPECT_EQ(run_break({}), 0);
    EXPECT_EQ(lines.front(), break_starting(90));
    ASSERT_TRUE(break_shown);
    EXPECT_EQ(*break_shown, std::make_pair(90u, 12.5));
}

TEST_F(ScreenCommandTest, TooManyArgumentsAreRefusedBeforeReadingSettings) {
    EXPECT_EQ(run_break({"5", "6"}), 1);
    EXPECT_EQ(run_bedtime({"5", "6"}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Error: --break: too many arguments. Usage: --break [seconds].",
                         "Error: --bedtime: too many arguments. Usage: --bedtime [seconds]."}));
    EXPECT_EQ(loads, 0);
}

TEST_F(ScreenCommandTest, UnreadableSettingsFailBothCommands) {
    load_error = "Invalid config.json: line 1";
    EXPECT_EQ(run_break({"5"}), 1);
    EXPECT_EQ(run_bedtime({"5"}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Error: Invalid config.json: line 1",
                                               "Error: Invalid config.json: line 1"}));
    EXPECT_FALSE(break_shown);
    EXPECT_FALSE(bedtime_shown);
}

TEST_F(ScreenCommandTest, BreakSucceedsOnlyForReasonsThatMeanItWasShown) {
    const std::pair<CloseReason, int> cases[] = {
        {CloseReason::Hotkey, 0},   {CloseReason::AutoHideOrEnded, 0},
        {CloseReason::Stopped, 0},  {CloseReason::Disabled, 1},
        {CloseReason::Error, 1},
    };
    for (const auto& [close_reason, code] : cases) {
        reason = close_reason;
        lines.clear();
        EXPECT_EQ(run_break({"5"}), code);
        EXPECT_EQ(lines, (std::vector<std::string>{
                             break_starting(5),
                             code == 0 ? "Done." : "Error: Could not show the break screen."}));
    }
}

TEST_F(ScreenCommandTest, BreakWithoutTheSlotFailsWithoutShowing) {
    slot_free = false;
    EXPECT_EQ(run_break({"5"}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{break_starting(5),
                                               "Error: Could not show the break screen."}));
    EXPECT_FALSE(break_shown);
    EXPECT_EQ(slot_held, 0) << "a slot never taken is not given back";
}

TEST_F(ScreenCommandTest, BreakOfZeroSecondsFromBadSettingsIsNotShown) {
    settings.break_duration_seconds = 0;
    EXPECT_EQ(run_break({}), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{break_starting(0),
                                               "Error: Could not show the break screen."}));
    EXPECT_FALSE(break_shown);
    EXPECT_EQ(slot_limit, 0u) << "no slot is asked for";
}

TEST_F(ScreenCommandTest, BedtimeSecondsAreAutoHideFromZeroTo3600) {
    settings.bedtime_hotkey = "ctrl+alt+pagedown";
    settings.bedtime_fade_seconds = 2.5;
    EXPECT_EQ(run_bedtime({"0"}), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Bedtime screen \u201cTime to Sleep\u201d. Close with: Ctrl + Alt + "
                         "PageDown.",
                         "Bedtime screen closed (auto-hide)."}));
    ASSERT_TRUE(bedtime_shown);
    EXPECT_EQ(bedtime_shown->auto_hide, 0u);
    EXPECT_EQ(bedtime_shown->fade, 2.5);
    EXPECT_EQ(bedtime_shown->hotkey, "ctrl+alt+pagedown") << "the text as configured";

    lines.clear();
    EXPECT_EQ(run_bedtime({"+3600"}), 0);
    EXPECT_EQ(lines.at(1), "The screen will close by itself in 3600 s.");
    EXPECT_EQ(bedtime_shown->auto_hide, 3600u);

    bedtime_shown.reset();
    for (const std::string argument : {"3601", "-1", "1.0", "10s", ""}) {
        lines.clear();
        EXPECT_EQ(run_bedtime({argument}), 1) << argument;
        EXPECT_EQ(lines, (std::vector<std::string>{kBedtimeBadSeconds})) << argument;
    }
    EXPECT_FALSE(bedtime_shown);
}

TEST_F(ScreenCommandTest, BedtimeWithoutSecondsUsesTheSettingsAutoHide) {
    settings.bedtime_auto_hide_seconds = 45;
    settings.bedtime_enabled = false;  // a test screen ignores this
    EXPECT_EQ(run_bedtime({}), 0);
    EXPECT_EQ(lines.at(1), "The screen will close by itself in 45 s.");
    EXPECT_EQ(bedtime_shown->auto_hide, 45u);
}

TEST_F(ScreenCommandTest, BedtimeNamesEveryReasonAndAlwaysSucceeds) {
    const std::pair<CloseReason, const char*> cases[] = {
        {CloseReason::Hotkey, "hotkey"},
        {CloseReason::AutoHideOrEnded, "auto-hide"},
        {CloseReason::Disabled, "disabled in settings"},
        {CloseReason::Stopped, "stopped"},
        {CloseReason::Error, "error"},
    };
    for (const auto& [close_reason, name] : cases) {
        reason = close_reason;
        lines.clear();
        EXPECT_EQ(run_bedtime({"0"}), 0) << name;
        EXPECT_EQ(lines.back(), std::string("Bedtime screen closed (") + name + ").");
    }
}

TEST_F(ScreenCommandTest, BedtimeReasonIsWordedInTheLanguageCurrentAtTheEnd) {
    language_at_close = Language::German;
    reason = CloseReason::Hotkey;
    EXPECT_EQ(run_bedtime({"0"}), 0);
    EXPECT_EQ(lines.back(),
              format_message(Language::German, MessageKey::BedtimeClosed,
                             {{"reason", message_text(Language::German,
                                                      MessageKey::ReasonHotkey)}}));
}

}  // namespace
}  // namespace hushwell
