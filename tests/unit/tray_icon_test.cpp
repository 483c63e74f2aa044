#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "tray/tray_icon.h"

namespace hushwell {
namespace {

// Records every call as one line, and fails adds as told.
class FakeShell : public TrayIconShell {
public:
    int adds_to_fail = 0;
    bool guid_add_fails = false;
    bool version4_accepted = true;
    std::uint32_t error = 1460;
    std::vector<std::string> calls;

    bool add(std::size_t image, const std::u16string& tooltip, bool with_guid) override {
        calls.push_back(std::string(with_guid ? "add-guid " : "add ") + std::to_string(image) +
                        " " + std::to_string(tooltip.size()));
        if (with_guid) return !guid_add_fails;
        if (adds_to_fail > 0) {
            --adds_to_fail;
            return false;
        }
        return true;
    }
    std::uint32_t last_error() override {
        calls.push_back("last-error");
        return error;
    }
    void sleep_milliseconds(std::uint32_t milliseconds) override {
        calls.push_back("sleep " + std::to_string(milliseconds));
    }
    bool set_version4(bool with_guid) override {
        calls.push_back(with_guid ? "version4-guid" : "version4");
        return version4_accepted;
    }
    void modify(std::size_t image, const std::u16string& tooltip, bool with_guid) override {
        calls.push_back(std::string(with_guid ? "modify-guid " : "modify ") +
                        std::to_string(image) + " " + std::to_string(tooltip.size()));
    }
    void modify_tooltip(const std::u16string& tooltip, bool with_guid) override {
        calls.push_back(std::string(with_guid ? "tooltip-guid " : "tooltip ") +
                        std::to_string(tooltip.size()));
    }
    void remove(bool with_guid) override { calls.push_back(with_guid ? "remove-guid" : "remove"); }
    void set_window_title(const std::string& title) override { calls.push_back("title " + title); }
};

using Calls = std::vector<std::string>;

TrayIconState fresh_state() {
    TrayIconState state;
    state.tooltip = std::string(130, 't');  // sent cut to 127 units
    state.title = "Hushwell";
    return state;
}

TEST(TrayIconAdd, FirstSuccessEndsTheTries) {
    FakeShell shell;
    shell.adds_to_fail = 2;
    TrayIconState state = fresh_state();
    const TrayAddResult result = show_tray_icon(shell, state);
    EXPECT_EQ(result.outcome, TrayAddOutcome::Added);
    EXPECT_EQ(shell.calls,
              (Calls{"add 0 127", "sleep 400", "add 0 127", "sleep 400", "add 0 127", "version4"}));
    EXPECT_FALSE(state.uses_guid);
    EXPECT_TRUE(state.version4);
}

TEST(TrayIconAdd, FiveFailuresThenTheGuidForm) {
    FakeShell shell;
    shell.adds_to_fail = 5;
    shell.version4_accepted = false;
    TrayIconState state = fresh_state();
    state.version4 = true;
    EXPECT_EQ(show_tray_icon(shell, state).outcome, TrayAddOutcome::AddedWithGuid);
    const Calls expected = {"add 0 127", "sleep 400", "add 0 127",      "sleep 400",
                            "add 0 127", "sleep 400", "add 0 127",      "sleep 400",
                            "add 0 127", "sleep 400", "add-guid 0 127", "version4-guid"};
    EXPECT_EQ(shell.calls, expected);
    EXPECT_TRUE(state.uses_guid);
    EXPECT_FALSE(state.version4);  // clicks are then decoded the old way
}

TEST(TrayIconAdd, HopelessAddReportsTheErrorOfTheLastTry) {
    FakeShell shell;
    shell.adds_to_fail = 100;
    shell.guid_add_fails = true;
    TrayIconState state = fresh_state();
    const TrayAddResult result = show_tray_icon(shell, state);
    EXPECT_EQ(result.outcome, TrayAddOutcome::Failed);
    EXPECT_EQ(result.error_code, 1460u);
    ASSERT_EQ(shell.calls.size(), 12u);
    EXPECT_EQ(shell.calls[10], "add-guid 0 127");
    EXPECT_EQ(shell.calls[11], "last-error");
    EXPECT_FALSE(state.uses_guid);
}

// The countdown changes the text every minute; the image goes to the shell only with a new
// state colour.
TEST(TrayIconStatus, SendsOnlyWhatChanged) {
    FakeShell shell;
    TrayIconState state = fresh_state();
    state.tooltip = "Hushwell: break in 3 min";
    apply_tray_status(shell, state, {0, "Hushwell: break in 3 min"}, "Hushwell");
    EXPECT_TRUE(shell.calls.empty());

    apply_tray_status(shell, state, {0, "Hushwell: break in 2 min"}, "Hushwell");
    apply_tray_status(shell, state, {0, "Hushwell: break in 2 min"}, "Hushwell");
    apply_tray_status(shell, state, {1, "Hushwell: break in progress"}, "Hushwell");
    apply_tray_status(shell, state, {0, "Hushwell: break in progress"}, "Hushwell");
    EXPECT_EQ(shell.calls, (Calls{"tooltip 24", "modify 1 27", "modify 0 27"}));
    EXPECT_EQ(state.image, 0u);
    EXPECT_EQ(state.tooltip, "Hushwell: break in progress");
}

TEST(TrayIconStatus, TitleFollowsTheProductNameAndGuidFormIsKept) {
    FakeShell shell;
    TrayIconState state = fresh_state();
    state.uses_guid = true;
    apply_tray_status(shell, state, {2, "x"}, "Hushwell (test)");
    apply_tray_status(shell, state, {2, "x"}, "Hushwell (test)");
    apply_tray_status(shell, state, {2, "y"}, "Hushwell (test)");
    EXPECT_EQ(shell.calls, (Calls{"title Hushwell (test)", "modify-guid 2 1", "tooltip-guid 1"}));
    remove_tray_icon(shell, state);
    EXPECT_EQ(shell.calls.back(), "remove-guid");
}

TEST(TrayIconReadd, RemovesAnyOldRegistrationThenAddsTheCurrentStatus) {
    FakeShell shell;
    TrayIconState state = fresh_state();
    state.uses_guid = true;
    state.image = 2;
    state.tooltip = "Hushwell: bedtime screen";
    readd_tray_icon(shell, state);
    EXPECT_EQ(shell.calls, (Calls{"remove-guid", "add 2 24", "version4"}));
    EXPECT_FALSE(state.uses_guid);
    EXPECT_TRUE(state.version4);
}

TEST(TrayIconReadd, FailureKeepsTheFormAndVersion) {
    FakeShell shell;
    shell.adds_to_fail = 100;
    shell.guid_add_fails = true;
    TrayIconState state = fresh_state();
    state.uses_guid = true;
    state.version4 = true;
    readd_tray_icon(shell, state);
    EXPECT_TRUE(state.uses_guid);
    EXPECT_TRUE(state.version4);
}

TEST(TrayIconFailureText, WordedFromTheTokenFacts) {
    set_current_language(Language::English);
    struct Case {
        std::uint32_t level;
        bool elevated;
        MessageKey text;
    };
    // Below medium integrity (0x2000) the low-integrity advice wins even when elevated;
    // level 0 is an unknown level, not a low one.
    const Case cases[] = {
        {0x1000, false, MessageKey::IconAddLowIntegrity},
        {0x1FFF, true, MessageKey::IconAddLowIntegrity},
        {0x0001, false, MessageKey::IconAddLowIntegrity},
        {0x0000, false, MessageKey::IconAddFailed},
        {0x0000, true, MessageKey::IconAddElevated},
        {0x2000, true, MessageKey::IconAddElevated},
        {0x3000, false, MessageKey::IconAddFailed},
        {0x2000, false, MessageKey::IconAddFailed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tray_add_failure_text(1460, c.level, c.elevated),
                  format_message(c.text, {{"code", "1460"}}))
            << std::hex << c.level << " " << c.elevated;
    }
    const std::string plain = tray_add_failure_text(4294967295u, 0, false);
    EXPECT_NE(plain.find("(code 4294967295)"), std::string::npos) << plain;
    reset_current_language();
}

}  // namespace
}  // namespace hushwell
