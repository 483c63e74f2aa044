#include "main/startup.h"

namespace hushwell {

DllHardeningResult harden_dll_loading(const DllHardeningCalls& calls) {
    DllHardeningResult result;
    result.search_system32_only = calls.search_system32_only();
    result.drop_current_folder = calls.drop_current_folder();
    result.prefer_system32_images = calls.prefer_system32_images();
    return result;
}

int run_startup(const StartupSteps& steps) {
    // First of all: the language query, the command line and both modes may load DLLs
    // (shell32 and comctl32 pull in more on first use).
    harden_dll_loading(steps.hardening);
    steps.install_language_query();
    const Arguments arguments = steps.read_arguments();
    return arguments.texts.empty() ? steps.run_tray_mode() : steps.run_command_mode(arguments);
}

}  // namespace hushwell
