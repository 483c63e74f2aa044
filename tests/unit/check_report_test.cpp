#include <gtest/gtest.h>

#include "i18n/language.h"
#include "main/check_report.h"

namespace hushwell {
namespace {

// A machine with a user settings file, start-up not registered and a 1920 × 1080 screen;
// each test changes what it is about.
class CheckReport : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
    void TearDown() override { reset_current_language(); }

    int run() {
        CheckPlatform platform;
        platform.print_line = [this](std::string_view line) { lines.emplace_back(line); };
        platform.exe_folder = [] { return std::string("C:\\Tools"); };
        platform.settings_path = [this] { return settings_path; };
        platform.is_regular_file = [this](const std::string& path) { return path == existing_file; };
        platform.is_portable = [this] { return portable; };
        platform.load_settings = [this]() -> Result<Settings> {
            if (load_error) return Error{*load_error};
            return settings;
        };
        platform.is_startup_enabled = [this] { return startup; };
        platform.screen_size = [this] { return screen; };
        return run_check(platform);
    }

public:
    std::string settings_path = "C:\\Users\\u\\AppData\\Local\\Hushwell\\config.json";
    std::string existing_file = settings_path;
    bool portable = false;
    bool startup = false;
    std::optional<std::string> load_error;
    Settings settings = default_settings();
    ScreenSize screen{1920, 1080};
    std::vector<std::string> lines;
};

TEST_F(CheckReport, DefaultReport) {
    EXPECT_EQ(run(), 0);
    const std::vector<std::string> expected = {
        "Hushwell 1.0.0",
        "Program folder: C:\\Tools",
        "Settings file:  C:\\Users\\u\\AppData\\Local\\Hushwell\\config.json (user)",
        "Startup:         disabled",
        "Screen:          1920\u00d71080",
        "Breaks:          every 45 min, 90 s long, 10 s fade-in",
        "Blackout windows: 16:55-17:30",
        "Bedtime screen:  at 23:00, 60 s fade-in, no auto-hide, repeat every 15 min until 03:00",
        "Hotkey:          Ctrl + Shift + Q",
        "OK: config.json, hotkey, autostart and screen metrics are valid.",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(CheckReport, SettingsFileKinds) {
    existing_file.clear();
    run();
    EXPECT_EQ(lines[2], "Settings file:  " + settings_path + " (not created yet, using defaults)");
    lines.clear();
    portable = true;  // whether or not the file exists
    run();
    EXPECT_EQ(lines[2], "Settings file:  " + settings_path + " (portable mode)");
}

TEST_F(CheckReport, TheProgramFolderFileIsNamedWhileTheUserFileIsMissing) {
    existing_file = "C:\\Tools\\config.json";
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(lines[2],
              "Settings file:  C:\\Tools\\config.json (program folder; user file not created yet)");

    // In portable mode that file is the settings file itself.
    lines.clear();
    portable = true;
    settings_path = existing_file;
    run();
    EXPECT_EQ(lines[2], "Settings file:  C:\\Tools\\config.json (portable mode)");
}

TEST_F(CheckReport, VariantsOfTheSettingsLines) {
    settings.break_enabled = false;
    settings.break_blackout_windows = {};
    settings.break_fade_in_seconds = 2.5;
    settings.bedtime_auto_hide_seconds = 300;
    settings.bedtime_reshow_minutes = 20;
    settings.bedtime_reshow_until_hour = 7;
    settings.bedtime_fade_seconds = 0.1;
    startup = true;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(lines[3], "Startup:         enabled");
    EXPECT_EQ(lines[5], "Breaks:          disabled");
    EXPECT_EQ(lines[6], "Blackout windows: none");
    EXPECT_EQ(lines[7], "Bedtime screen:  at 23:00, 0.1 s fade-in, auto-hide after 300 s, repeat every 20 min until 07:00");

    lines.clear();
    settings.break_enabled = true;
    settings.break_blackout_windows = {"16:55-17:30", "23:30-00:15"};
    settings.bedtime_reshow_minutes = 0;
    settings.bedtime_enabled = true;
    run();
    EXPECT_EQ(lines[5], "Breaks:          every 45 min, 90 s long, 2.5 s fade-in");
    EXPECT_EQ(lines[6], "Blackout windows: 16:55-17:30, 23:30-00:15");
    EXPECT_EQ(lines[7], "Bedtime screen:  at 23:00, 0.1 s fade-in, auto-hide after 300 s, no repeat");

    lines.clear();
    settings.bedtime_enabled = false;
    run();
    EXPECT_EQ(lines[7], "Bedtime screen:  disabled");
    EXPECT_EQ(lines[8], "Hotkey:          Ctrl + Shift + Q");
}

TEST_F(CheckReport, FailuresPrintOneErrorLineAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(CheckReport&)> arrange;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"load", [](CheckReport& t) { t.load_error = "Invalid config.json: bad"; },
         "Error: Invalid config.json: bad"},
        {"validate", [](CheckReport& t) { t.settings.break_interval_minutes = 0; },
         "Error: Break interval must be from 1 to 480 minutes."},
        {"width", [](CheckReport& t) { t.screen = {0, 1080}; }, "Error: Could not determine screen metrics."},
        {"height", [](CheckReport& t) { t.screen = {1920, -1}; }, "Error: Could not determine screen metrics."},
    };
    for (const auto& c : cases) {
        SetUp();
        settings = default_settings();
        load_error.reset();
        screen = {1920, 1080};
        lines.clear();
        c.arrange(*this);
        EXPECT_EQ(run(), 1) << c.name;
        EXPECT_EQ(lines, std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST_F(CheckReport, FollowsTheCurrentLanguage) {
    set_current_language(Language::German);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_NE(lines[9], "OK: config.json, hotkey, autostart and screen metrics are valid.");
}

}  // namespace
}  // namespace hushwell
