// The About window's loop on the test's own thread, steered from a second thread: how it
// treats its owner, what its buttons ask of the shell, and the WM_QUIT it passes on.

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "i18n/language.h"
#include "i18n/messages.h"
#include "ui/about_window_win32.h"
#include "ui/dialog_layout.h"
#include "ui_dialog_test_support.h"

namespace hushwell::win32 {
namespace {

HWND wait_for_about_window() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const HWND found = ::FindWindowW(kAboutWindowClass, nullptr)) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

// Runs `steps` on a second thread once the About window is up, while this thread is in the
// window's loop.
void run_about_with(HWND owner, const AboutWindowServices& services,
                    const std::function<void(HWND)>& steps) {
    std::thread driver([&] {
        if (const HWND about = wait_for_about_window()) steps(about);
    });
    run_about_window(owner, services);
    driver.join();
}

struct ShellRequest {
    std::wstring verb;
    std::wstring target;
};

class AboutWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::windows_can_be_made())
            GTEST_SKIP() << "no display to make windows on";
        set_current_language(Language::English);
        services.settings_path = [] { return std::string("C:\\Data\\Hushwell\\config.json"); };
        services.exe_folder = [] { return std::string("C:\\Apps\\Hushwell"); };
        services.is_file = [this](const std::string& path) { return path == existing_file; };
        services.create_folders = [this](const std::string& folder) {
            created_folders.push_back(folder);
        };
        services.shell_execute = [this](HWND, const wchar_t* verb, const std::wstring& target) {
            requests.push_back({verb, target});
        };
    }
    void TearDown() override { reset_current_language(); }

    AboutWindowServices services;
    std::string existing_file;
    std::vector<std::string> created_folders;
    std::vector<ShellRequest> requests;
};

// An owner of our own that notes whether the About window still existed when it was
// enabled again.
struct OwnerWindow {
    static inline std::atomic<int> enabled_while_about_existed{0};
    static inline std::atomic<int> enabled_after_about_was_gone{0};

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam,
                                      LPARAM lparam) noexcept {
        if (message == WM_ENABLE && wparam == TRUE) {
            if (::FindWindowW(kAboutWindowClass, nullptr) != nullptr) {
                ++enabled_while_about_existed;
            } else {
                ++enabled_after_about_was_gone;
            }
        }
        return ::DefWindowProcW(window, message, wparam, lparam);
    }

    OwnerWindow() {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = ::GetModuleHandleW(nullptr);
        window_class.lpszClassName = L"HushwellTestOwner";
        ::RegisterClassW(&window_class);
        window = ::CreateWindowExW(0, L"HushwellTestOwner", L"owner", WS_OVERLAPPEDWINDOW, 0, 0,
                                   200, 200, nullptr, nullptr, window_class.hInstance, nullptr);
        ::ShowWindow(window, SW_SHOWNORMAL);
    }
    ~OwnerWindow() { ::DestroyWindow(window); }

    HWND window = nullptr;
};

TEST_F(AboutWindow, OwnerIsDisabledWhileOpenAndEnabledBeforeTheWindowGoes) {
    OwnerWindow owner;
    OwnerWindow::enabled_while_about_existed = 0;
    OwnerWindow::enabled_after_about_was_gone = 0;
    std::atomic<bool> disabled_while_open{false};
    std::atomic<HWND> about_owner{nullptr};
    run_about_with(owner.window, services, [&](HWND about) {
        disabled_while_open = ::IsWindowEnabled(owner.window) == FALSE;
        about_owner = ::GetWindow(about, GW_OWNER);
        ::PostMessageW(about, WM_CLOSE, 0, 0);
    });
    EXPECT_TRUE(disabled_while_open);
    EXPECT_EQ(about_owner.load(), owner.window);
    EXPECT_TRUE(::IsWindowEnabled(owner.window));
    // Enabled while the About window still existed, so Windows hands the activation back
    // to it rather than to some other program's window.
    EXPECT_GE(OwnerWindow::enabled_while_about_existed.load(), 1);
    EXPECT_EQ(::FindWindowW(kAboutWindowClass, nullptr), nullptr);
}

TEST_F(AboutWindow, QuitRequestClosesItAndIsPassedOn) {
    const DWORD this_thread = ::GetCurrentThreadId();
    run_about_with(nullptr, services,
                   [&](HWND) { ::PostThreadMessageW(this_thread, WM_QUIT, 42, 0); });
    EXPECT_EQ(::FindWindowW(kAboutWindowClass, nullptr), nullptr);
    MSG message{};
    ASSERT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 42u);
}

TEST_F(AboutWindow, ButtonsAskTheShellForTheRightThings) {
    existing_file = "C:\\Apps\\Hushwell\\assets\\THIRD_PARTY_LICENSES.txt";
    std::vector<bool> delivered;
    run_about_with(nullptr, services, [&](HWND about) {
        const auto send = [&](UINT message, WPARAM wparam, LPARAM lparam) {
            DWORD_PTR result = 0;
            delivered.push_back(::SendMessageTimeoutW(about, message, wparam, lparam, SMTO_NORMAL,
                                                      5000, &result) != 0);
        };
        send(WM_COMMAND, MAKEWPARAM(kOpenSettingsFolderId, BN_CLICKED), 0);
        send(WM_COMMAND, MAKEWPARAM(kLicensesButtonId, BN_CLICKED), 0);
        NMHDR click{::GetDlgItem(about, kWebsiteLinkId), static_cast<UINT_PTR>(kWebsiteLinkId),
                    static_cast<UINT>(NM_CLICK)};
        send(WM_NOTIFY, kWebsiteLinkId, reinterpret_cast<LPARAM>(&click));
        ::PostMessageW(about, WM_COMMAND, MAKEWPARAM(kAboutCloseId, BN_CLICKED), 0);
    });
    EXPECT_EQ(delivered, std::vector<bool>(3, true));
    EXPECT_EQ(created_folders, std::vector<std::string>{"C:\\Data\\Hushwell"});
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].verb, L"explore");
    EXPECT_EQ(requests[0].target, L"C:\\Data\\Hushwell");
    EXPECT_EQ(requests[1].verb, L"open");
    EXPECT_EQ(requests[1].target, L"C:\\Apps\\Hushwell\\assets\\THIRD_PARTY_LICENSES.txt");
    EXPECT_EQ(requests[2].verb, L"open");
    EXPECT_EQ(requests[2].target, to_wide(kProductWebAddress));
}

// This test program has no manifest asking for common controls 6, so whether the link
// control exists depends on the system; either way the address is shown.
TEST_F(AboutWindow, LinkOrItsStandInShowsTheAddress) {
    std::wstring link_class;
    std::wstring link_text;
    run_about_with(nullptr, services, [&](HWND about) {
        const HWND link = ::GetDlgItem(about, kWebsiteLinkId);
        wchar_t buffer[512] = {};
        ::GetClassNameW(link, buffer, 512);
        link_class = buffer;
        ::GetWindowTextW(link, buffer, 512);
        link_text = buffer;
        ::PostMessageW(about, WM_CLOSE, 0, 0);
    });
    const std::wstring address = to_wide(kProductWebAddress);
    RecordProperty("link_class", from_wide(link_class));
    if (link_class == L"SysLink") {
        EXPECT_EQ(link_text, L"Website: <a href=\"" + address + L"\">" + address + L"</a>");
    } else {
        EXPECT_EQ(link_class, L"Static");
        EXPECT_EQ(link_text, L"Website: " + address);
    }
}

// Without the link control (common controls 6 missing) a plain label shows the address.
TEST_F(AboutWindow, PlainLabelStandsInForAMissingLinkControl) {
    const HMODULE controls = ::LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    if (!::UnregisterClassW(WC_LINK, controls)) {
        ::FreeLibrary(controls);
        GTEST_SKIP() << "the link control's class cannot be taken away here";
    }
    std::wstring link_class;
    std::wstring link_text;
    RECT place{};
    run_about_with(nullptr, services, [&](HWND about) {
        const HWND link = ::GetDlgItem(about, kWebsiteLinkId);
        wchar_t buffer[512] = {};
        ::GetClassNameW(link, buffer, 512);
        link_class = buffer;
        ::GetWindowTextW(link, buffer, 512);
        link_text = buffer;
        ::GetWindowRect(link, &place);
        ::MapWindowPoints(HWND_DESKTOP, about, reinterpret_cast<POINT*>(&place), 2);
        ::PostMessageW(about, WM_CLOSE, 0, 0);
    });
    INITCOMMONCONTROLSEX again{sizeof again, ICC_LINK_CLASS};
    ::InitCommonControlsEx(&again);
    ::FreeLibrary(controls);

    EXPECT_EQ(link_class, L"Static");
    EXPECT_EQ(link_text, L"Website: " + to_wide(kProductWebAddress));
    EXPECT_EQ(place.left, 18);
    EXPECT_EQ(place.top, 158);
    EXPECT_EQ(place.right - place.left, 460);
    EXPECT_EQ(place.bottom - place.top, 22);
}

TEST_F(AboutWindow, MissingLicencesFileGivesTheWarning) {
    bool seen = false;
    std::string caption;
    std::string text;
    run_about_with(nullptr, services, [&](HWND about) {
        testing_support::MessageBoxAnswerer watching;
        // Posted, so that the box opens on the window's thread, inside its loop.
        ::PostMessageW(about, WM_COMMAND, MAKEWPARAM(kLicensesButtonId, BN_CLICKED), 0);
        seen = watching.wait();
        caption = watching.caption();
        text = watching.text();
        ::PostMessageW(about, WM_CLOSE, 0, 0);
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(caption, "Hushwell");
    EXPECT_EQ(text, format_message(MessageKey::LicensesMissing));
    EXPECT_TRUE(requests.empty());
}

}  // namespace
}  // namespace hushwell::win32
