#include <gtest/gtest.h>

#include <vector>

#include "i18n/language.h"
#include "tray/app_messages.h"
#include "tray/tray_commands.h"
#include "tray/tray_menu.h"

namespace hushwell {
namespace {

TEST(TrayEvents, DecodeVersion4AndTheOldBehaviour) {
    using A = TrayEventAction;
    struct Case {
        std::uint32_t event;
        A version4;
        A old;
    };
    const Case cases[] = {
        {kEventSelect, A::ShowSettings, A::ShowSettings},
        {kEventKeySelect, A::ShowSettings, A::ShowSettings},
        {kEventContextMenu, A::ShowMenu, A::ShowMenu},
        // Version 4 also delivers the raw releases; acting on them too would open the menu
        // twice for one right click and the settings twice for one left click.
        {kEventRightButtonUp, A::None, A::ShowMenu},
        {kEventLeftButtonUp, A::None, A::ShowSettings},
        {0x201 /* WM_LBUTTONDOWN */, A::None, A::None},
        {0x204 /* WM_RBUTTONDOWN */, A::None, A::None},
        {0x203 /* WM_LBUTTONDBLCLK */, A::None, A::None},
        {0x200 /* WM_MOUSEMOVE */, A::None, A::None},
        {0x406 /* NIN_POPUPOPEN */, A::None, A::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tray_event_action(c.event, true), c.version4) << std::hex << c.event;
        EXPECT_EQ(tray_event_action(c.event, false), c.old) << std::hex << c.event;
    }
}

class TrayMenuTest : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
    void TearDown() override { reset_current_language(); }
};

TrayMenuItem item(std::uint32_t id, std::string text, bool grayed = false, bool checked = false) {
    return {id, std::move(text), false, grayed, checked};
}
TrayMenuItem separator() {
    return {0, "", true, false, false};
}

TEST_F(TrayMenuTest, ElevenItemsInOrder) {
    const std::vector<TrayMenuItem> expected = {
        item(0, "Hushwell", true),
        item(0, "Break in 3 min, bedtime screen at 23:00", true),
        separator(),
        item(101, "Take a break now"),
        item(102, "Show bedtime screen now"),
        separator(),
        item(103, "Settings…"),
        item(104, "Start with Windows"),
        item(105, "About…"),
        separator(),
        item(106, "Exit"),
    };
    EXPECT_EQ(tray_menu_items("Break in 3 min, bedtime screen at 23:00", false, false), expected);
}

TEST_F(TrayMenuTest, GreyingCheckMarkAndAmpersands) {
    const auto items = tray_menu_items("R&D & more", true, true);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[1].text, "R&&D && more");
    EXPECT_TRUE(items[3].grayed);
    EXPECT_TRUE(items[4].grayed);
    EXPECT_TRUE(items[7].checked);
    for (const std::size_t index : {6u, 7u, 8u, 10u}) EXPECT_FALSE(items[index].grayed) << index;
    for (const auto& entry : items) {
        if (entry.id != kMenuIdStartWithWindows) {
            EXPECT_FALSE(entry.checked) << entry.text;
        }
    }
    EXPECT_FALSE(tray_menu_items("x", false, false)[7].checked);
}

TEST(TrayMenuChoices, EachIdPostsItsMessageOrQuits) {
    struct Case {
        std::uint32_t id;
        TrayMenuChoice choice;
        std::uint32_t message;
    };
    const Case cases[] = {
        {101, TrayMenuChoice::PostMessage, WM_APP_BREAK_NOW},
        {102, TrayMenuChoice::PostMessage, WM_APP_BEDTIME_NOW},
        {103, TrayMenuChoice::PostMessage, WM_APP_SHOW_SETTINGS},
        {104, TrayMenuChoice::PostMessage, WM_APP_TOGGLE_STARTUP},
        {105, TrayMenuChoice::PostMessage, WM_APP_SHOW_ABOUT},
        {106, TrayMenuChoice::Quit, 0},
        {0, TrayMenuChoice::Nothing, 0},
        {107, TrayMenuChoice::Nothing, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t message = 0;
        EXPECT_EQ(tray_menu_choice(c.id, message), c.choice) << c.id;
        EXPECT_EQ(message, c.message) << c.id;
    }
}

TEST(TrayCommands, MessageNumbersAndWhichOnesWaitForTheMainLoop) {
    EXPECT_EQ(WM_APP_STATUS_CHANGED, 0x8002u);
    EXPECT_EQ(WM_APP_BEDTIME_NOW, 0x800Bu);
    for (const std::uint32_t unused : {0x8000u, 0x8001u, 0x8003u, 0x8004u, 0x8007u, 0x800Cu}) {
        EXPECT_FALSE(app_command_of(unused)) << std::hex << unused;
    }
    struct Case {
        std::uint32_t message;
        AppCommand command;
        bool opens_ui;
    };
    const Case cases[] = {
        {0x8002, AppCommand::StatusChanged, false}, {0x8005, AppCommand::ShowSettings, true},
        {0x8006, AppCommand::ShowAbout, true},      {0x8008, AppCommand::ToggleStartup, true},
        {0x8009, AppCommand::ReaddIcon, false},     {0x800A, AppCommand::BreakNow, false},
        {0x800B, AppCommand::BedtimeNow, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(app_command_of(c.message), c.command) << std::hex << c.message;
        EXPECT_EQ(message_of(c.command), c.message);
        EXPECT_EQ(opens_ui(c.command), c.opens_ui) << std::hex << c.message;
    }
}

TEST(TrayCommands, DeferredCommandsKeepArrivalOrderWithoutRepeats) {
    DeferredCommands deferred;
    EXPECT_TRUE(deferred.empty());
    EXPECT_TRUE(deferred.add(AppCommand::ShowAbout));
    EXPECT_TRUE(deferred.add(AppCommand::ToggleStartup));
    EXPECT_FALSE(deferred.add(AppCommand::ShowAbout));
    EXPECT_TRUE(deferred.add(AppCommand::ShowSettings));
    EXPECT_EQ(deferred.take(), AppCommand::ShowAbout);
    // Taken commands may come again.
    EXPECT_TRUE(deferred.add(AppCommand::ShowAbout));
    EXPECT_EQ(deferred.take(), AppCommand::ToggleStartup);
    EXPECT_EQ(deferred.take(), AppCommand::ShowSettings);
    EXPECT_EQ(deferred.take(), AppCommand::ShowAbout);
    EXPECT_EQ(deferred.take(), std::nullopt);
    EXPECT_TRUE(deferred.empty());
}

}  // namespace
}  // namespace hushwell
