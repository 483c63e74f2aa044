// The process entry: lock down the DLL search, split the command line, run command mode or
// tray mode, end with the mode's exit code.

#include <windows.h>

#include <new>

#include "i18n/messages.h"
#include "i18n/system_language_win32.h"
#include "main/command_line.h"
#include "main/command_mode_win32.h"
#include "main/commands.h"
#include "main/console_win32.h"
#include "main/dll_hardening_win32.h"
#include "main/error_box_win32.h"
#include "main/startup.h"
#include "tray/tray_mode_win32.h"
#include "win32/text_win32.h"

namespace {

// Memory ran out somewhere below; the user still learns why the program ended.
void report_out_of_memory(bool command_mode) noexcept {
    try {
        const std::string text = hushwell::win32::os_error_text(ERROR_NOT_ENOUGH_MEMORY);
        if (command_mode) {
            hushwell::win32::print_line(hushwell::error_line(text));
        } else {
            hushwell::win32::show_error_box(text);
        }
        return;
    } catch (const std::bad_alloc&) {
    }
    // Not even the message could be built: a fixed text that needs no memory.
    if (command_mode) {
        static constexpr char kLine[] = "Error: out of memory\n";
        DWORD written = 0;
        ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), kLine, sizeof kLine - 1, &written, nullptr);
    } else {
        ::MessageBoxW(nullptr, L"Out of memory.", L"Hushwell", MB_ICONERROR);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    bool command_mode = false;
    const hushwell::StartupSteps steps{
        hushwell::win32::win32_dll_hardening_calls(),
        [] {
            hushwell::install_system_language_query(
                &hushwell::win32::win32_system_language_query());
        },
        [&command_mode] {
            const wchar_t* line = ::GetCommandLineW();
            auto arguments = hushwell::program_arguments(
                std::u16string_view(reinterpret_cast<const char16_t*>(line)));
            command_mode = !arguments.texts.empty();
            return arguments;
        },
        [](const hushwell::Arguments& arguments) {
            return hushwell::win32::run_command_mode(arguments);
        },
        [] { return hushwell::win32::run_tray_mode(); },
    };
    int exit_code = 1;
    try {
        exit_code = hushwell::run_startup(steps);
    } catch (const std::bad_alloc&) {
        report_out_of_memory(command_mode);
        exit_code = 1;
    }
    ::ExitProcess(static_cast<UINT>(exit_code));
}
