#include <gtest/gtest.h>
#include <windows.h>

#include "main/dll_hardening_win32.h"

namespace hushwell::win32 {
namespace {

// The search rules hold for the rest of the process and cannot be undone, so one test
// shows the loader's view before and after. hushwell_planted.dll lies beside this test
// program, where a downloaded Hushwell.exe could find one.
TEST(DllHardeningWin32, PlantedDllBesideTheProgramIsNoLongerLoaded) {
    HMODULE before = ::LoadLibraryW(L"hushwell_planted.dll");
    ASSERT_NE(before, nullptr) << "the planted DLL is missing beside the test program";
    ASSERT_TRUE(::FreeLibrary(before));

    const DllHardeningResult result = harden_dll_loading(win32_dll_hardening_calls());
    EXPECT_TRUE(result.search_system32_only);
    EXPECT_TRUE(result.drop_current_folder);

    HMODULE after = ::LoadLibraryW(L"hushwell_planted.dll");
    EXPECT_EQ(after, nullptr);
    if (after != nullptr) ::FreeLibrary(after);
    // System DLLs still load by name.
    HMODULE system = ::LoadLibraryW(L"version.dll");
    EXPECT_NE(system, nullptr);
    if (system != nullptr) ::FreeLibrary(system);
}

}  // namespace
}  // namespace hushwell::win32
