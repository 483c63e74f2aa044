#include "main/screen_commands.h"

#include <atomic>

#include "common/unsigned_decimal.h"
#include "i18n/messages.h"
#include "main/commands.h"
#include "scheduler/scheduler_timing.h"
#include "wininput/hotkey_text.h"

namespace hushwell {
namespace {

constexpr std::uint32_t kLongestTestSeconds = 3600;

int fail(const ScreenCommandPlatform& platform, MessageKey key) {
    return fail_with_error(platform, format_message(key));
}

MessageKey reason_message(CloseReason reason) {
    switch (reason) {
        case CloseReason::Hotkey:
            return MessageKey::ReasonHotkey;
        case CloseReason::AutoHideOrEnded:
            return MessageKey::ReasonAutoHide;
        case CloseReason::Disabled:
            return MessageKey::ReasonDisabled;
        case CloseReason::Stopped:
            return MessageKey::ReasonStopped;
        case CloseReason::Error:
            break;
    }
    return MessageKey::ReasonError;
}

// Shows the break unless the slot cannot be had; whether it was seen through.
bool show_test_break(const ScreenCommandPlatform& platform, std::uint32_t duration,
                     double fade_seconds) {
    if (duration == 0) return false;
    // Nothing stops a test screen early; the flag only satisfies the screen's interface.
    const std::atomic<bool> never_stop{false};
    const ScreenCalls& screens = platform.screens;
    const CloseReason reason = show_in_screen_slot(
        screens.acquire_screen_slot, screens.release_screen_slot, kBreakSlotLimitSeconds,
        never_stop, nullptr, {},
        [&] { return screens.show_break_screen(duration, fade_seconds, never_stop); });
    return reason == CloseReason::Hotkey || reason == CloseReason::AutoHideOrEnded ||
           reason == CloseReason::Stopped;
}

// What differs between the two commands in reading their input.
struct SecondsCommand {
    MessageKey too_many_arguments;
    MessageKey bad_seconds;
    std::uint32_t lowest_seconds;
    std::uint32_t Settings::*configured_seconds;
};

constexpr SecondsCommand kBreakCommand{MessageKey::BreakTooManyArgs, MessageKey::BreakBadSeconds, 1,
                                       &Settings::break_duration_seconds};
constexpr SecondsCommand kBedtimeCommand{MessageKey::BedtimeTooManyArgs,
                                         MessageKey::BedtimeBadSeconds, 0,
                                         &Settings::bedtime_auto_hide_seconds};

struct CommandInput {
    Settings settings;
    std::uint32_t seconds = 0;  // the argument's, or the settings' when none was given
};

// The settings and the seconds the screen is shown with; none once the error is printed.
std::optional<CommandInput> read_input(const SecondsCommand& command,
                                       const std::vector<std::string>& further_arguments,
                                       const ScreenCommandPlatform& platform) {
    if (further_arguments.size() > 1) {
        fail(platform, command.too_many_arguments);
        return std::nullopt;
    }
    const Result<Settings> settings = platform.load_settings();
    if (!settings) {
        print_error(platform, settings.error());
        return std::nullopt;
    }
    CommandInput input{*settings, (*settings).*command.configured_seconds};
    if (!further_arguments.empty()) {
        const auto seconds = parse_seconds_argument(further_arguments[0], command.lowest_seconds,
                                                    kLongestTestSeconds);
        if (!seconds) {
            fail(platform, command.bad_seconds);
            return std::nullopt;
        }
        input.seconds = *seconds;
    }
    return input;
}

}  // namespace

std::optional<std::uint32_t> parse_seconds_argument(std::string_view text, std::uint32_t low,
                                                    std::uint32_t high) {
    const std::optional<std::uint32_t> value = parse_unsigned_decimal(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

int run_break_command(const std::vector<std::string>& further_arguments,
                      const ScreenCommandPlatform& platform) {
    const std::optional<CommandInput> input =
        read_input(kBreakCommand, further_arguments, platform);
    if (!input) return kExitFailure;
    const std::uint32_t duration = input->seconds;
    platform.print_line(
        format_message(MessageKey::BreakStarting, {{"duration", std::to_string(duration)}}));
    if (!show_test_break(platform, duration, input->settings.break_fade_in_seconds)) {
        return fail(platform, MessageKey::BreakFailed);
    }
    platform.print_line(format_message(MessageKey::CliDone));
    return kExitSuccess;
}

int run_bedtime_command(const std::vector<std::string>& further_arguments,
                        const ScreenCommandPlatform& platform) {
    const std::optional<CommandInput> input =
        read_input(kBedtimeCommand, further_arguments, platform);
    if (!input) return kExitFailure;
    const Settings& settings = input->settings;
    const std::uint32_t auto_hide = input->seconds;
    const std::string hotkey = settings.bedtime_hotkey;
    platform.print_line(format_message(MessageKey::BedtimeStarting,
                                       {{"hotkey", display_hotkey_text(hotkey)}}));
    if (auto_hide != 0) {
        platform.print_line(
            format_message(MessageKey::BedtimeAutoClose, {{"sec", std::to_string(auto_hide)}}));
    }

    const std::atomic<bool> never_stop{false};
    std::atomic<bool> showing{false};
    const CloseReason reason = platform.screens.show_bedtime_screen(
        settings.bedtime_fade_seconds, auto_hide, [hotkey] { return hotkey; }, never_stop,
        [] { return true; }, showing, [] {});
    // Read the reason's name only now: the language is the one current when the screen closed.
    platform.print_line(format_message(MessageKey::BedtimeClosed,
                                       {{"reason", message_text(reason_message(reason))}}));
    return kExitSuccess;
}

}  // namespace hushwell
