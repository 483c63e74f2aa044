// The process entry: lock down the DLL search, split the command line, run command mode or
// tray mode, end with the mode's exit code.

#include <windows.h>

#include "i18n/system_language_win32.h"
#include "main/command_line.h"
#include "main/command_mode_win32.h"
#include "main/dll_hardening_win32.h"
#include "main/startup.h"
#include "tray/tray_mode_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const hushwell::StartupSteps steps{
        hushwell::win32_dll_hardening_calls(),
        [] { hushwell::install_system_language_query(&hushwell::win32_system_language_query()); },
        [] {
            const wchar_t* line = ::GetCommandLineW();
            return hushwell::program_arguments(
                std::u16string_view(reinterpret_cast<const char16_t*>(line)));
        },
        [](const hushwell::Arguments& arguments) { return hushwell::run_command_mode(arguments); },
        [] { return hushwell::run_tray_mode(); },
    };
    ::ExitProcess(static_cast<UINT>(hushwell::run_startup(steps)));
}
