#include <gtest/gtest.h>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "main/commands.h"

namespace hushwell {
namespace {

// Runs a command with English texts and collects its output lines.
class CommandTest : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
    void TearDown() override { reset_current_language(); }

    int run(std::vector<std::string> texts) {
        Arguments arguments;
        arguments.texts = std::move(texts);
        return run_with(arguments);
    }
    int run_with(const Arguments& arguments) {
        CommandPlatform platform;
        platform.print_line = [this](std::string_view line) { lines.emplace_back(line); };
        platform.run_check = [this] { return ran.emplace_back("check"), 0; };
        platform.run_make_portable = [this] { return ran.emplace_back("portable"), 1; };
        platform.run_break = [this](const std::vector<std::string>& further) {
            ran.push_back("break " + std::to_string(further.size()));
            return 0;
        };
        platform.run_bedtime = [this](const std::vector<std::string>& further) {
            ran.push_back("bedtime " + (further.empty() ? std::string() : further[0]));
            return 1;
        };
        return run_command(arguments, platform);
    }

    std::vector<std::string> lines;
    std::vector<std::string> ran;
};

const std::vector<std::string> kEnglishHelp = {
    "Hushwell \u2014 break screensaver with a countdown and bedtime screen for Windows.",
    "Without arguments: start in the notification area (icon next to the clock).",
    "  --break [sec]     test the break screen (default: duration from settings)",
    "  --bedtime [sec]   test the bedtime screen; sec \u2014 auto-hide (0 \u2014 until hotkey)",
    "  --check           validate settings, hotkey, startup and screen metrics",
    "  --make-portable   enable portable mode (config.json next to the exe)",
    "  --version         version",
    "  --help            this help",
};

TEST_F(CommandTest, HelpFormsPrintTheHelpAndSucceed) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"/?"}, {"--help", "--break", "x"}}) {
        lines.clear();
        EXPECT_EQ(run(args), kExitSuccess) << args[0];
        EXPECT_EQ(lines, kEnglishHelp) << args[0];
    }
}

TEST_F(CommandTest, VersionIgnoresFurtherArguments) {
    EXPECT_EQ(run({"--version", "--check"}), kExitSuccess);
    EXPECT_EQ(lines, std::vector<std::string>{"Hushwell 1.0.0"});
}

TEST_F(CommandTest, UnknownArgumentsAreNamedExactlyThenHelp) {
    for (const std::string arg : {"--HELP", "-help", "help", "--help=1", "", " --help", "--v\u00e9rsion"}) {
        lines.clear();
        EXPECT_EQ(run({arg}), kExitFailure) << arg;
        ASSERT_EQ(lines.size(), 1 + kEnglishHelp.size()) << arg;
        EXPECT_EQ(lines[0], "Unknown argument: " + arg);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), kEnglishHelp);
    }
}

TEST_F(CommandTest, CheckAndMakePortableRunWithTheirExitCodes) {
    EXPECT_EQ(run({"--check", "ignored"}), 0);
    EXPECT_EQ(run({"--make-portable"}), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"check", "portable"}));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(run({"--Check"}), kExitFailure);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(CommandTest, ScreenCommandsGetTheFurtherArguments) {
    EXPECT_EQ(run({"--break"}), 0);
    EXPECT_EQ(run({"--break", "1", "2"}), 0);
    EXPECT_EQ(run({"--bedtime", "30"}), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"break 0", "break 2", "bedtime 30"}));
}

TEST_F(CommandTest, ArgumentThatIsNotValidUnicodeIsUnknown) {
    Arguments arguments;
    arguments.texts = {"--help", "a\xef\xbf\xbd"};
    arguments.first_invalid = 1;
    EXPECT_EQ(run_with(arguments), kExitFailure);
    EXPECT_EQ(lines.front(), "Unknown argument: a\xef\xbf\xbd");
}

TEST_F(CommandTest, OutputFollowsTheCurrentLanguage) {
    set_current_language(Language::German);
    EXPECT_EQ(run({"--bogus"}), kExitFailure);
    EXPECT_EQ(lines.front(), fill_template(message_text(Language::German, MessageKey::CliUnknownArgument),
                                           {{"arg", "--bogus"}}));
    EXPECT_EQ(lines.back(), message_text(Language::German, MessageKey::HelpHelp));
}

TEST_F(CommandTest, ErrorsCarryTheLocalizedPrefix) {
    CommandPlatform platform;
    platform.print_line = [this](std::string_view line) { lines.emplace_back(line); };
    print_error(platform, "Something failed.");
    EXPECT_EQ(lines, std::vector<std::string>{"Error: Something failed."});
}

}  // namespace
}  // namespace hushwell
