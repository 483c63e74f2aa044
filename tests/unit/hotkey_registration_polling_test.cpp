#include <gtest/gtest.h>

#include "i18n/language.h"
#include "overlay_screen_fakes.h"
#include "wininput/hotkey_registration.h"

namespace hushwell {
namespace {

using testing_fakes::FakeHotkeySystem;
using testing_fakes::Log;

void* window_handle(std::uintptr_t value) { return reinterpret_cast<void*>(value); }

class HotkeyRegistrationTest : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
    void TearDown() override { reset_current_language(); }

    Log log;
    FakeHotkeySystem system{log};
    HotkeyRegistration registration;
};

TEST_F(HotkeyRegistrationTest, RegistersTheParsedCombinationWithoutRepeat) {
    register_hotkey(registration, system, window_handle(5), " ctrl + shift + q ");
    EXPECT_EQ(registration.mode, HotkeyMode::Registered);
    EXPECT_EQ(registration.text, " ctrl + shift + q ") << "kept as configured";
    EXPECT_TRUE(registration.key_groups.empty());
    EXPECT_EQ(log, (Log{"register 5 16390 81"}));

    unregister_hotkey(registration, system);
    EXPECT_EQ(registration.mode, HotkeyMode::None);
    EXPECT_EQ(log.back(), "unregister 5");
}

TEST_F(HotkeyRegistrationTest, RefusedRegistrationFallsBackToPolling) {
    system.registration_succeeds = false;
    register_hotkey(registration, system, window_handle(5), "Win+L");
    EXPECT_EQ(registration.mode, HotkeyMode::Polling);
    EXPECT_EQ(registration.key_groups,
              (std::vector<std::vector<std::uint32_t>>{{0x5B, 0x5C}, {0x4C}}));
    EXPECT_FALSE(registration.previously_held);

    unregister_hotkey(registration, system);
    EXPECT_EQ(registration.mode, HotkeyMode::None);
    EXPECT_TRUE(registration.key_groups.empty());
    EXPECT_EQ(log, (Log{"register 5 16392 76"})) << "nothing to undo for polling";
}

TEST_F(HotkeyRegistrationTest, InvalidTextGivesNoHotkeyAndNoSystemCall) {
    for (const char* text : {"", "Q", "Ctrl+", "Strg+Q", "Ctrl+F25"}) {
        register_hotkey(registration, system, window_handle(5), text);
        EXPECT_EQ(registration.mode, HotkeyMode::None) << text;
        unregister_hotkey(registration, system);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(HotkeyRegistrationTest, UpdateReRegistersOnlyWhenTextOrWindowChanged) {
    register_hotkey(registration, system, window_handle(5), "Ctrl+Shift+Q");
    update_hotkey(registration, system, window_handle(5), "Ctrl+Shift+Q");
    EXPECT_EQ(log.size(), 1u);

    // Same combination, different bytes: registered again all the same.
    update_hotkey(registration, system, window_handle(5), "ctrl+shift+q");
    update_hotkey(registration, system, window_handle(6), "ctrl+shift+q");
    EXPECT_EQ(log, (Log{"register 5 16390 81", "unregister 5", "register 5 16390 81",
                        "unregister 5", "register 6 16390 81"}));
}

TEST_F(HotkeyRegistrationTest, HeldMeansEveryGroupHasAKeyDown) {
    const std::vector<std::vector<std::uint32_t>> win_q{{0x5B, 0x5C}, {0x51}};
    struct Case {
        std::set<std::uint32_t> down;
        bool held;
    };
    const Case cases[] = {
        {{0x5B, 0x51}, true},
        {{0x5C, 0x51}, true},  // either Windows key
        {{0x5B, 0x5C, 0x51, 0x11}, true},
        {{0x51}, false},
        {{0x5B}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        system.down = c.down;
        EXPECT_EQ(hotkey_held(win_q, system), c.held);
    }
    system.down = {0x51};
    EXPECT_FALSE(hotkey_held({}, system));
    EXPECT_FALSE(hotkey_held({{0x51}, {}}, system));
}

TEST_F(HotkeyRegistrationTest, PollingCountsAHoldOnceAndNeedsARelease) {
    system.registration_succeeds = false;
    register_hotkey(registration, system, window_handle(5), "Ctrl+Q");
    const auto poll = [&](std::set<std::uint32_t> down) {
        system.down = std::move(down);
        return poll_hotkey_press(registration, system);
    };
    EXPECT_FALSE(poll({0x11}));
    EXPECT_TRUE(poll({0x11, 0x51}));
    EXPECT_FALSE(poll({0x11, 0x51})) << "still held";
    EXPECT_FALSE(poll({0x11}));
    EXPECT_TRUE(poll({0x11, 0x51}));
}

TEST_F(HotkeyRegistrationTest, ComboAlreadyHeldAtRegistrationIsNotAPress) {
    system.registration_succeeds = false;
    system.down = {0x11, 0x51};
    register_hotkey(registration, system, window_handle(5), "Ctrl+Q");
    EXPECT_TRUE(registration.previously_held);
    EXPECT_FALSE(poll_hotkey_press(registration, system));
}

TEST_F(HotkeyRegistrationTest, RegisteredModeIsNeverPolled) {
    register_hotkey(registration, system, window_handle(5), "Ctrl+Q");
    system.down = {0x11, 0x51};
    EXPECT_FALSE(poll_hotkey_press(registration, system));
}

}  // namespace
}  // namespace hushwell
