#include "ui/settings_window_win32.h"

#include <array>
#include <string>
#include <vector>

#include "config/settings_storage_win32.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "tray/app_messages.h"
#include "tray/startup_registration_win32.h"
#include "ui/dialog_common_win32.h"
#include "ui/dialog_layout.h"
#include "ui/fields_pane_win32.h"
#include "ui/settings_fields.h"
#include "win32/handles.h"
#include "win32/text_win32.h"

namespace hushwell {
namespace {

constexpr DWORD kSettingsWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The controls whose state the window reads or writes, by id: the two group check boxes,
// the nine text boxes, the hotkey box, the start-up check box and the language box.
constexpr int kFirstFieldId = kBreakEnabledId;
constexpr int kLastFieldId = kLanguageListId;

struct SettingsWindowRecord {
    std::vector<std::string> hotkey_choices;
    std::shared_ptr<ScheduleState> state;
    HWND tray_window = nullptr;
    win32::UniqueFont font;
    SettingsWindowServices services;
    std::array<HWND, kLastFieldId - kFirstFieldId + 1> fields{};
    win32::DialogFocus focus{.saved = nullptr, .default_id = kSaveButtonId};
    // The fields' scrolling pane on a work area lower than the window; null when it fits.
    HWND pane = nullptr;

    HWND field(int id) const {
        if (id < kFirstFieldId || id > kLastFieldId) return nullptr;
        return fields[static_cast<std::size_t>(id - kFirstFieldId)];
    }
    void keep(int id, HWND control) {
        if (id >= kFirstFieldId && id <= kLastFieldId && id != kAboutButtonId) {
            fields[static_cast<std::size_t>(id - kFirstFieldId)] = control;
        }
    }
};

// Lets creation tell whether the window took the record over before CreateWindowExW failed.
struct CreationParams {
    SettingsWindowRecord* record = nullptr;
    bool adopted = false;
};

SettingsWindowRecord* record_of(HWND window) {
    return reinterpret_cast<SettingsWindowRecord*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

void release_record(HWND window) {
    SettingsWindowRecord* record = record_of(window);
    if (record == nullptr) return;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete record;
}

bool is_checked(HWND check) {
    return check != nullptr && ::SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void set_checked(HWND check, bool checked) {
    if (check == nullptr) return;
    ::SendMessageW(check, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int selected_row(HWND list) {
    if (list == nullptr) return -1;
    return static_cast<int>(::SendMessageW(list, CB_GETCURSEL, 0, 0));
}

void fill_list(HWND list, const std::vector<std::string>& rows, int selected) {
    if (list == nullptr) return;
    ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& row : rows) {
        const std::wstring text = win32::to_wide(row);
        ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void show_message(HWND owner, const std::string& text, MessageKey caption, UINT icon) {
    const std::wstring wide_text = win32::to_wide(text);
    const std::wstring wide_caption = win32::to_wide(format_message(caption));
    ::MessageBoxW(owner, wide_text.c_str(), wide_caption.c_str(), MB_OK | icon);
}

void post_to_tray(const SettingsWindowRecord& record, UINT message) {
    if (record.tray_window != nullptr) ::PostMessageW(record.tray_window, message, 0, 0);
}

SettingsForm read_form(const SettingsWindowRecord& r) {
    SettingsForm form;
    form.break_enabled = is_checked(r.field(kBreakEnabledId));
    form.break_interval = win32::control_text(r.field(kBreakIntervalId));
    form.break_duration = win32::control_text(r.field(kBreakDurationId));
    form.break_fade_in = win32::control_text(r.field(kBreakFadeId));
    form.blackout_windows = win32::control_text(r.field(kBlackoutWindowsId));
    form.bedtime_enabled = is_checked(r.field(kBedtimeEnabledId));
    form.bedtime_time = win32::control_text(r.field(kBedtimeTimeId));
    form.bedtime_fade = win32::control_text(r.field(kBedtimeFadeId));
    form.bedtime_auto_hide = win32::control_text(r.field(kBedtimeAutoHideId));
    form.bedtime_reshow = win32::control_text(r.field(kBedtimeReshowId));
    form.bedtime_reshow_until = win32::control_text(r.field(kBedtimeReshowUntilId));
    form.hotkey_choices = r.hotkey_choices;
    form.hotkey_row = selected_row(r.field(kHotkeyListId));
    form.language_row = selected_row(r.field(kLanguageListId));
    form.start_with_windows = is_checked(r.field(kStartWithWindowsId));
    return form;
}

void on_command(HWND window, int id, int notification) {
    SettingsWindowRecord* record = record_of(window);
    if (record == nullptr) return;
    if (id == kAboutButtonId) {
        post_to_tray(*record, WM_APP_SHOW_ABOUT);
        return;
    }
    if (notification != BN_CLICKED) return;
    switch (id) {
        case kSaveButtonId:
            save_settings_window(window);
            break;
        case kCloseButtonId:
            ::ShowWindow(window, SW_HIDE);
            break;
        case kBreakEnabledId:
        case kBedtimeEnabledId:
            update_enabled_fields(window);
            break;
        default:
            break;
    }
}

LRESULT CALLBACK settings_window_procedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) noexcept {
    if (SettingsWindowRecord* record = record_of(window)) {
        if (const auto handled = win32::handle_dialog_focus(window, record->focus, message, wparam))
            return *handled;
    }
    switch (message) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
            auto* params = static_cast<CreationParams*>(create->lpCreateParams);
            params->adopted = true;
            ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(params->record));
            break;
        }
        case WM_COMMAND:
            on_command(window, LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_CLOSE:
            // The window lives for the whole run; closing only hides it.
            ::ShowWindow(window, SW_HIDE);
            return 0;
        case WM_DESTROY:
            release_record(window);
            return 0;
        case WM_NCDESTROY:
            // Reached without WM_DESTROY when creation fails after WM_NCCREATE.
            release_record(window);
            break;
        case WM_CTLCOLORSTATIC:
            return win32::static_control_colour(wparam);
        case WM_MOUSEWHEEL:
            // Turned over the buttons' row, or with the focus on a button: the fields scroll.
            if (const SettingsWindowRecord* record = record_of(window);
                record != nullptr && record->pane != nullptr) {
                return ::SendMessageW(record->pane, message, wparam, lparam);
            }
            break;
        case win32::kFocusSettledMessage:
            if (const SettingsWindowRecord* record = record_of(window);
                record != nullptr && record->pane != nullptr) {
                win32::show_focused_field(record->pane, wparam != 0);
            }
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
}

void register_class_once(HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExW(instance, kSettingsWindowClass, &existing)) return;
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = settings_window_procedure;
    window_class.hInstance = instance;
    window_class.hIcon = win32::load_application_icon(instance);
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    window_class.lpszClassName = kSettingsWindowClass;
    ::RegisterClassW(&window_class);

    win32::register_fields_pane_class(instance);
}

void create_controls(HWND window, HINSTANCE instance, SettingsWindowRecord& record, int dpi,
                     const SettingsWindowFit& fit) {
    if (fit.scrolls) record.pane = win32::create_fields_pane(window, instance, dpi, fit);
    RECT client{};
    ::GetClientRect(window, &client);
    // Beside the pane's scroll bar every control keeps the place it has in a window that
    // fits.
    const int width = record.pane != nullptr ? client.right - ::GetSystemMetrics(SM_CXVSCROLL)
                                             : client.right - client.left;
    const auto controls = settings_window_controls(dpi, width, client.bottom - client.top);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlRow& row = controls[i];
        const HWND parent = i < kSettingsFieldRows && record.pane != nullptr ? record.pane : window;
        const HWND control = win32::create_control(parent, instance, row,
                                                   settings_control_text(row), record.font.get());
        record.keep(row.id, control);
    }
}

}  // namespace

void register_settings_window_class() {
    register_class_once(::GetModuleHandleW(nullptr));
}

SettingsWindowServices production_settings_window_services() {
    return {
        .save_settings = [](const Settings& settings) { return save_settings(settings); },
        .is_startup_enabled = [] { return is_startup_enabled(); },
        .set_startup_enabled = [](bool enable) { return set_startup_enabled(enable); },
    };
}

Result<HWND> create_settings_window(SettingsWindowOptions options) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    register_class_once(instance);

    const int dpi = win32::read_system_dpi();
    const PixelSize full = settings_client_size(dpi);
    const PixelSize full_outer = win32::outer_window_size(full, kSettingsWindowStyle);
    const SettingsWindowFit fit =
        fit_settings_window(dpi, {full_outer.width - full.width, full_outer.height - full.height},
                            win32::work_area_height(), ::GetSystemMetrics(SM_CXVSCROLL));
    const PixelSize outer =
        fit.scrolls ? win32::outer_window_size(fit.client, kSettingsWindowStyle) : full_outer;
    const POINT corner = win32::centre_on_work_area(outer.width, outer.height);

    auto record = std::make_unique<SettingsWindowRecord>();
    record->state = std::move(options.state);
    record->tray_window = options.tray_window;
    record->services = std::move(options.services);
    record->font = win32::create_dialog_font();
    CreationParams params{record.get(), false};

    const std::wstring title = win32::to_wide(format_message(MessageKey::SettingsTitle));
    const HWND window =
        ::CreateWindowExW(0, kSettingsWindowClass, title.c_str(), kSettingsWindowStyle, corner.x,
                          corner.y, outer.width, outer.height, nullptr, nullptr, instance, &params);
    if (window == nullptr) {
        const DWORD error = ::GetLastError();
        // Once the window took the record, its own destruction has released it.
        if (params.adopted) static_cast<void>(record.release());
        return Error{win32::hresult_error_text(error)};
    }
    SettingsWindowRecord& owned = *record.release();
    create_controls(window, instance, owned, dpi, fit);
    fill_settings_window(window);
    owned.focus.saved = win32::first_tab_stop(window);
    return window;
}

void fill_settings_window(HWND window) {
    SettingsWindowRecord* record = record_of(window);
    if (record == nullptr) return;
    SettingsWindowRecord& r = *record;
    const bool startup = r.services.is_startup_enabled && r.services.is_startup_enabled();
    const SettingsForm form = settings_form_for(r.state->snapshot_settings(), startup);

    set_checked(r.field(kBreakEnabledId), form.break_enabled);
    win32::set_control_text(r.field(kBreakIntervalId), form.break_interval);
    win32::set_control_text(r.field(kBreakDurationId), form.break_duration);
    win32::set_control_text(r.field(kBreakFadeId), form.break_fade_in);
    win32::set_control_text(r.field(kBlackoutWindowsId), form.blackout_windows);
    set_checked(r.field(kBedtimeEnabledId), form.bedtime_enabled);
    win32::set_control_text(r.field(kBedtimeTimeId), form.bedtime_time);
    win32::set_control_text(r.field(kBedtimeFadeId), form.bedtime_fade);
    win32::set_control_text(r.field(kBedtimeAutoHideId), form.bedtime_auto_hide);
    win32::set_control_text(r.field(kBedtimeReshowId), form.bedtime_reshow);
    win32::set_control_text(r.field(kBedtimeReshowUntilId), form.bedtime_reshow_until);
    r.hotkey_choices = form.hotkey_choices;
    fill_list(r.field(kHotkeyListId), r.hotkey_choices, form.hotkey_row);
    fill_list(r.field(kLanguageListId), language_rows(), form.language_row);
    set_checked(r.field(kStartWithWindowsId), form.start_with_windows);
    update_enabled_fields(window);
}

void update_enabled_fields(HWND window) {
    const SettingsWindowRecord* record = record_of(window);
    if (record == nullptr) return;
    const BOOL breaks = is_checked(record->field(kBreakEnabledId)) ? TRUE : FALSE;
    for (const int id : {kBreakIntervalId, kBreakDurationId, kBreakFadeId, kBlackoutWindowsId}) {
        if (const HWND box = record->field(id)) ::EnableWindow(box, breaks);
    }
    const BOOL bedtime = is_checked(record->field(kBedtimeEnabledId)) ? TRUE : FALSE;
    for (const int id : {kBedtimeTimeId, kBedtimeFadeId, kBedtimeAutoHideId, kBedtimeReshowId,
                         kBedtimeReshowUntilId, kHotkeyListId}) {
        if (const HWND box = record->field(id)) ::EnableWindow(box, bedtime);
    }
}

void save_settings_window(HWND window) {
    SettingsWindowRecord* record = record_of(window);
    if (record == nullptr) return;
    SettingsWindowRecord& r = *record;

    const SettingsFormReading reading = read_settings_form(read_form(r));
    if (!reading.settings) {
        // The box comes back with the focus when the message closes, ready to be corrected.
        const HWND problem = r.field(reading.problem_field);
        if (problem != nullptr) r.focus.saved = problem;
        show_message(window, reading.settings.error(), MessageKey::SettingsCheckCaption,
                     MB_ICONWARNING);
        if (problem != nullptr && ::IsWindow(window) && record_of(window) == record) {
            win32::focus_dialog_control(window, r.focus, problem);
        }
        return;
    }
    const Settings& settings = *reading.settings;
    if (Status saved = r.services.save_settings(settings); !saved) {
        show_message(window, saved.error(), MessageKey::SaveErrorCaption, MB_ICONERROR);
        return;
    }

    const Language before = current_language();
    set_current_language(language_from_setting(settings.language));
    r.state->replace_settings(settings);
    const HWND tray_window = r.tray_window;
    post_to_tray(r, WM_APP_STATUS_CHANGED);
    const Status startup = r.services.set_startup_enabled(is_checked(r.field(kStartWithWindowsId)));
    const bool language_changed = current_language() != before;
    if (!startup) {
        // Already in the new language: the box belongs to the settings just applied.
        show_message(window, startup.error(), MessageKey::StartupCaption, MB_ICONWARNING);
        // The box's own message loop may have let the run loop rebuild this window, which
        // releases the record; nothing of it is touched after the box.
        if (!::IsWindow(window) || record_of(window) != record) return;
    }
    const SaveFollowUp follow = save_follow_up(startup.ok(), language_changed);
    if (follow.hide) ::ShowWindow(window, SW_HIDE);
    if (follow.rebuild && tray_window != nullptr) {
        ::PostMessageW(tray_window, WM_APP_SHOW_SETTINGS, 0, 0);
    }
}

void show_settings_window(HWND window) {
    ::ShowWindow(window, ::IsIconic(window) ? SW_RESTORE : SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
}

void present_settings_window(HWND window) {
    // A window on the screen, minimized included, holds what the user is typing.
    if (!::IsWindowVisible(window)) {
        fill_settings_window(window);
        if (SettingsWindowRecord* record = record_of(window)) {
            record->focus.saved = win32::first_tab_stop(window);
            if (record->pane != nullptr) win32::scroll_fields_to_top(record->pane);
        }
    }
    show_settings_window(window);
}

void show_startup_choice(HWND window) {
    const SettingsWindowRecord* record = record_of(window);
    if (record == nullptr || !record->services.is_startup_enabled) return;
    set_checked(record->field(kStartWithWindowsId), record->services.is_startup_enabled());
}

}  // namespace hushwell
