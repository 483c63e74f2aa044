#include "main/make_portable.h"

#include "config/settings_paths.h"
#include "i18n/messages.h"
#include "main/commands.h"

namespace hushwell {

int run_make_portable(const PortablePlatform& platform) {
    const std::string folder = platform.exe_folder();
    const std::string marker = join_path(folder, kPortableMarkerName);
    if (!platform.path_exists(marker)) {
        if (const auto written = platform.write_new_file(marker, kPortableMarkerText); !written) {
            return fail_with_error(platform,
                                   format_message(MessageKey::PortableCreateFailed,
                                                  {{"path", marker}, {"e", written.error()}}));
        }
    } else if (!platform.is_file(marker)) {
        // A folder of that name does not switch portable mode on; saying "enabled" would
        // be false.
        return fail_with_error(
            platform, format_message(MessageKey::PortableCreateFailed,
                                     {{"path", marker}, {"e", platform.name_taken_error()}}));
    }

    const std::string target = join_path(folder, kSettingsFileName);
    // The user-mode settings path, computed directly: with the marker in place, the
    // settings path already names the target.
    const std::string source =
        settings_path_for(folder, /*portable=*/false, platform.environment("LOCALAPPDATA"));
    if (!platform.path_exists(target) && platform.is_file(source)) {
        if (const auto copied = platform.copy_file(source, target); !copied) {
            return fail_with_error(
                platform, format_message(MessageKey::PortableCopyFailed, {{"e", copied.error()}}));
        }
        platform.print_line(format_message(MessageKey::PortableCopied, {{"path", source}}));
    }
    platform.print_line(format_message(MessageKey::PortableEnabled, {{"path", target}}));
    platform.print_line(message_text(MessageKey::PortableDone));
    return kExitSuccess;
}

}  // namespace hushwell
