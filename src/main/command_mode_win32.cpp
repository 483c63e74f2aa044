#include "main/command_mode_win32.h"

#include "i18n/language.h"
#include "main/commands.h"
#include "main/console_win32.h"

namespace hushwell {

int run_command_mode(const Arguments& arguments) {
    attach_console();
    set_current_language(language_from_setting("auto"));
    CommandPlatform platform;
    platform.print_line = &print_line;
    return run_command(arguments, platform);
}

}  // namespace hushwell
