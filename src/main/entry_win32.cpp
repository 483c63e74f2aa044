// The process entry: split the command line, run command mode or tray mode, end with the
// mode's exit code.

#include <windows.h>

#include "i18n/system_language_win32.h"
#include "main/command_mode_win32.h"
#include "main/command_line.h"
#include "tray/tray_mode_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    hushwell::install_system_language_query(&hushwell::win32_system_language_query());
    const wchar_t* line = ::GetCommandLineW();
    const auto arguments = hushwell::program_arguments(
        std::u16string_view(reinterpret_cast<const char16_t*>(line)));
    const int exit_code = arguments.texts.empty() ? hushwell::run_tray_mode()
                                                  : hushwell::run_command_mode(arguments);
    ::ExitProcess(static_cast<UINT>(exit_code));
}
