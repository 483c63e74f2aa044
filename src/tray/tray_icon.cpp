#include "tray/tray_icon.h"

#include "i18n/messages.h"

namespace hushwell {

namespace {

void record_added(TrayIconShell& shell, TrayIconState& state, TrayAddOutcome outcome) {
    state.uses_guid = outcome == TrayAddOutcome::AddedWithGuid;
    state.version4 = shell.set_version4(state.uses_guid);
}

// Five plain adds 400 ms apart, then after another 400 ms one add with the GUID.
TrayAddResult add_tray_icon(TrayIconShell& shell, std::size_t image,
                            const std::u16string& tooltip) {
    for (int attempt = 0; attempt < kTrayAddTries; ++attempt) {
        if (attempt > 0) shell.sleep_milliseconds(kTrayAddRetryMilliseconds);
        if (shell.add(image, tooltip, false)) return {TrayAddOutcome::Added, 0};
    }
    shell.sleep_milliseconds(kTrayAddRetryMilliseconds);
    if (shell.add(image, tooltip, true)) return {TrayAddOutcome::AddedWithGuid, 0};
    return {TrayAddOutcome::Failed, shell.last_error()};
}

}  // namespace

TrayAddResult show_tray_icon(TrayIconShell& shell, TrayIconState& state) {
    const TrayAddResult result = add_tray_icon(shell, state.image, tooltip_units(state.tooltip));
    if (result.outcome != TrayAddOutcome::Failed) record_added(shell, state, result.outcome);
    return result;
}

void readd_tray_icon(TrayIconShell& shell, TrayIconState& state) {
    shell.remove(state.uses_guid);
    show_tray_icon(shell, state);
}

void apply_tray_status(TrayIconShell& shell, TrayIconState& state, const TrayStatus& status,
                       std::string_view current_title) {
    if (current_title != state.title) {
        state.title = std::string(current_title);
        shell.set_window_title(state.title);
    }
    const bool image_changed = status.image != state.image;
    if (!image_changed && status.text == state.tooltip) return;
    state.image = status.image;
    state.tooltip = status.text;
    if (image_changed) {
        shell.modify(state.image, tooltip_units(state.tooltip), state.uses_guid);
    } else {
        shell.modify_tooltip(tooltip_units(state.tooltip), state.uses_guid);
    }
}

void remove_tray_icon(TrayIconShell& shell, const TrayIconState& state) {
    shell.remove(state.uses_guid);
}

std::string tray_add_failure_text(std::uint32_t error_code, std::uint32_t integrity_level,
                                  bool elevated) {
    constexpr std::uint32_t kMediumLevel = 0x2000;
    const std::string code = std::to_string(error_code);
    if (integrity_level >= 1 && integrity_level < kMediumLevel) {
        return format_message(MessageKey::IconAddLowIntegrity, {{"code", code}});
    }
    if (elevated) return format_message(MessageKey::IconAddElevated, {{"code", code}});
    return format_message(MessageKey::IconAddFailed, {{"code", code}});
}

}  // namespace hushwell
