#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

#include "overlay/awake_clock_win32.h"
#include "overlay/break_system_win32.h"
#include "win32/handles.h"

namespace hushwell::win32 {
namespace {

constexpr wchar_t kChildFilter[] = L"OverlayWatchdogProcess.DISABLED_HungBreakChild";

// Run only as the child of the test below: a break whose thread hangs with input blocked.
TEST(OverlayWatchdogProcess, DISABLED_HungBreakChild) {
    auto armed = std::make_shared<std::atomic<bool>>(true);
    Win32BreakSystem system;
    ASSERT_TRUE(system.start_watchdog(armed, 0));
    std::this_thread::sleep_for(std::chrono::seconds(60));
    FAIL() << "the watchdog did not end the process";
}

TEST(OverlayWatchdogProcess, EndsAHungBreaksProcessWithExitCodeFour) {
    wchar_t path[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
    std::wstring command = L"\"";
    command.append(path);
    command.append(L"\" --gtest_also_run_disabled_tests --gtest_filter=");
    command.append(kChildFilter);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                                 CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process));
    const UniqueKernelHandle child(process.hProcess);
    const UniqueKernelHandle thread(process.hThread);

    ASSERT_EQ(::WaitForSingleObject(child.get(), 30000), WAIT_OBJECT_0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    DWORD exit_code = 0;
    ASSERT_TRUE(::GetExitCodeProcess(child.get(), &exit_code));
    EXPECT_EQ(exit_code, 4u);
    // A zero-second break: 10 s of grace, one 200 ms poll, and the child's start-up.
    EXPECT_GE(seconds, 10.0);
    EXPECT_LT(seconds, 13.0);
}

TEST(OverlayAwakeClock, CountsSecondsWhileTheComputerIsAwake) {
    // Sleep and hibernation cannot be had here; what can be checked is the unit.
    const double awake_start = awake_seconds();
    const auto steady_start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const double awake = awake_seconds() - awake_start;
    const double steady =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - steady_start).count();
    EXPECT_NEAR(awake, steady, 0.1);
}

}  // namespace
}  // namespace hushwell::win32
