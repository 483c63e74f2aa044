#pragma once
// The start-up sequence of the process: lock down where DLLs may come from, before anything
// else can load one, then choose the mode from the command line and run it. The steps come
// in as callables so that their order can be checked without Windows.

#include <functional>

#include "main/command_line.h"

namespace hushwell {

// The three calls that keep DLLs out of the program's own folder and the current folder
// (a program started from Downloads can find a planted DLL beside itself). Each returns
// whether the system took it; a refusal is not an error, the next call is made anyway.
struct DllHardeningCalls {
    std::function<bool()> search_system32_only;    // SetDefaultDllDirectories
    std::function<bool()> drop_current_folder;     // SetDllDirectoryW(L"")
    std::function<bool()> prefer_system32_images;  // SetProcessMitigationPolicy, image loads
};

struct DllHardeningResult {
    bool search_system32_only = false;
    bool drop_current_folder = false;
    bool prefer_system32_images = false;
};

DllHardeningResult harden_dll_loading(const DllHardeningCalls& calls);

struct StartupSteps {
    DllHardeningCalls hardening;
    std::function<void()> install_language_query;
    std::function<Arguments()> read_arguments;
    std::function<int(const Arguments&)> run_command_mode;
    std::function<int()> run_tray_mode;
};

// Runs the steps in order and returns the mode's exit code.
int run_startup(const StartupSteps& steps);

}  // namespace hushwell
