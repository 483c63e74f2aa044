#include "main/check_report.h"

#include <cstdio>

#include "common/number_text.h"
#include "config/settings_paths.h"
#include "i18n/messages.h"
#include "main/commands.h"
#include "wininput/hotkey_text.h"

namespace hushwell {
namespace {

std::string windows_list(const Settings& settings) {
    if (settings.break_blackout_windows.empty()) return std::string(message_text(MessageKey::CheckNone));
    std::string list;
    for (const auto& window : settings.break_blackout_windows) {
        if (!list.empty()) list += ", ";
        list += window;
    }
    return list;
}

std::string breaks_line(const Settings& s) {
    if (!s.break_enabled) return std::string(message_text(MessageKey::CheckBreaksDisabled));
    return format_message(MessageKey::CheckBreaks,
                          {{"interval", std::to_string(s.break_interval_minutes)},
                           {"duration", std::to_string(s.break_duration_seconds)},
                           {"fade", number_text(s.break_fade_in_seconds)}});
}

std::string bedtime_line(const Settings& s) {
    if (!s.bedtime_enabled) return std::string(message_text(MessageKey::CheckBedtimeDisabled));
    const std::string automatic =
        s.bedtime_auto_hide_seconds == 0
            ? std::string(message_text(MessageKey::CheckNoAutoHide))
            : format_message(MessageKey::CheckAutoHideAfter, {{"sec", std::to_string(s.bedtime_auto_hide_seconds)}});
    char until[16];
    std::snprintf(until, sizeof until, "%02u", static_cast<unsigned>(s.bedtime_reshow_until_hour));
    const std::string reshow =
        s.bedtime_reshow_minutes == 0
            ? std::string(message_text(MessageKey::CheckNoReshow))
            : format_message(MessageKey::CheckReshowEvery,
                             {{"mins", std::to_string(s.bedtime_reshow_minutes)}, {"until", until}});
    return format_message(MessageKey::CheckBedtime, {{"time", s.bedtime_time},
                                                     {"fade", number_text(s.bedtime_fade_seconds)},
                                                     {"auto", automatic},
                                                     {"reshow", reshow}});
}

}  // namespace

int run_check(const CheckPlatform& platform) {
    const bool file_existed = platform.is_regular_file(platform.settings_path());
    // The file that loading falls back to while the user file does not exist.
    const std::string beside_program = join_path(platform.exe_folder(), kSettingsFileName);
    const bool beside_program_existed = platform.is_regular_file(beside_program);
    const auto loaded = platform.load_settings();
    if (!loaded) return fail_with_error(platform, loaded.error());
    const Settings& settings = *loaded;
    if (const auto valid = validate_settings(settings); !valid) {
        return fail_with_error(platform, valid.error());
    }
    const ScreenSize screen = platform.screen_size();
    if (screen.width < 1 || screen.height < 1) {
        return fail_with_error(platform, message_text(MessageKey::CheckNoScreenMetrics));
    }

    const bool portable = platform.is_portable();
    std::string path = platform.settings_path();
    MessageKey kind = portable       ? MessageKey::CheckKindPortable
                      : file_existed ? MessageKey::CheckKindUser
                                     : MessageKey::CheckKindDefaults;
    // Name the file the values came from, not the one that is not there yet.
    if (!portable && !file_existed && beside_program_existed && beside_program != path) {
        path = beside_program;
        kind = MessageKey::CheckKindProgramFolder;
    }
    const MessageKey startup =
        platform.is_startup_enabled() ? MessageKey::CheckEnabled : MessageKey::CheckDisabled;

    platform.print_line(version_text());
    platform.print_line(format_message(MessageKey::CheckProgramFolder, {{"path", platform.exe_folder()}}));
    platform.print_line(format_message(MessageKey::CheckSettingsFile,
                                       {{"path", path}, {"kind", message_text(kind)}}));
    platform.print_line(format_message(MessageKey::CheckStartup, {{"state", message_text(startup)}}));
    platform.print_line(format_message(MessageKey::CheckScreen, {{"w", std::to_string(screen.width)},
                                                                 {"h", std::to_string(screen.height)}}));
    platform.print_line(breaks_line(settings));
    platform.print_line(format_message(MessageKey::CheckWindows, {{"list", windows_list(settings)}}));
    platform.print_line(bedtime_line(settings));
    platform.print_line(format_message(MessageKey::CheckHotkey,
                                       {{"hotkey", display_hotkey_text(settings.bedtime_hotkey)}}));
    platform.print_line(message_text(MessageKey::CheckOk));
    return kExitSuccess;
}

}  // namespace hushwell
