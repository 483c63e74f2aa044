#include "tray/tray_run_win32.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <utility>

#include "config/settings_storage_win32.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "main/error_box_win32.h"
#include "overlay/overlay_screens_win32.h"
#include "scheduler/schedule_sync_win32.h"
#include "scheduler/scheduler_threads_win32.h"
#include "tray/app_messages.h"
#include "tray/startup_registration_win32.h"
#include "tray/tray_commands.h"
#include "tray/tray_icon_image_win32.h"
#include "tray/tray_status.h"
#include "tray/tray_window_win32.h"
#include "ui/about_window_win32.h"
#include "ui/dialog_common_win32.h"
#include "ui/settings_window_win32.h"
#include "win32/handles.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {

namespace {

std::wstring wide_message(MessageKey key) {
    return to_wide(format_message(key));
}

void initialise_common_controls() {
    // The About window's link control needs ICC_LINK_CLASS.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_LINK_CLASS;
    ::InitCommonControlsEx(&controls);
}

// Another instance runs in this logon session: ask it to show its settings window, or tell
// the user where it is when its window does not exist (yet, or any more).
void hand_over_to_running_instance() {
    const HWND running = ::FindWindowW(kTrayWindowClass, nullptr);
    if (running != nullptr) {
        // This copy was started by the user, so Windows lets it hand its right to take the
        // foreground to the running copy, whose settings window could otherwise only
        // flash in the taskbar. Failing that, the window still opens, behind.
        DWORD running_process = 0;
        ::GetWindowThreadProcessId(running, &running_process);
        if (running_process != 0) ::AllowSetForegroundWindow(running_process);
        ::PostMessageW(running, WM_APP_SHOW_SETTINGS, 0, 0);
        return;
    }
    ::MessageBoxW(nullptr, wide_message(MessageKey::AlreadyRunning).c_str(),
                  wide_message(MessageKey::AppName).c_str(), MB_OK);
}

// The settings window, once created, lives until exit or until the language it was built
// in is no longer the current one.
struct SettingsWindowSlot {
    HWND window = nullptr;
    Language language = Language::English;
    bool class_registered = false;
};

// Everything the loop works with between start-up and shut-down, on the main thread.
class TrayRun {
public:
    TrayRun(std::shared_ptr<ScheduleState> state, const TrayDialogs& dialogs, HWND window,
            TrayWindowData& data, TrayIconShell& shell, TrayIconState& icon)
        : state_(std::move(state)),
          dialogs_(dialogs),
          window_(window),
          data_(data),
          shell_(shell),
          icon_(icon) {}

    void run_loop() {
        MSG message{};
        while (true) {
            const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
            if (got == 0 || got == -1) break;
            if (const auto command = app_command_of(message.message)) {
                carry_out(*command);
            } else if (!(settings_.window != nullptr &&
                         dialog_message(settings_.window, message))) {
                ::TranslateMessage(&message);
                ::DispatchMessageW(&message);
            }
            carry_out_deferred();
        }
    }

    // From the window procedure: the message came through a nested modal loop, or was sent.
    void on_window_command(AppCommand command) {
        // The About window is up already; showing it again after it closed would only be
        // in the way.
        if (command == AppCommand::ShowAbout && about_running_) return;
        if (!opens_ui(command)) {
            carry_out(command);
            return;
        }
        // Wakes the main loop in case no nested loop is running (a sent message).
        if (deferred_.add(command)) ::PostMessageW(window_, WM_NULL, 0, 0);
    }

    void status_changed() {
        apply_tray_status(shell_, icon_, build_tray_status(*state_),
                          message_text(MessageKey::AppName));
    }

    void destroy_settings_window() {
        if (settings_.window == nullptr) return;
        ::DestroyWindow(settings_.window);
        settings_.window = nullptr;
    }

private:
    void carry_out(AppCommand command) {
        switch (command) {
            case AppCommand::StatusChanged:
                status_changed();
                break;
            case AppCommand::ShowSettings:
                show_settings();
                break;
            case AppCommand::ShowAbout:
                show_about();
                break;
            case AppCommand::ToggleStartup:
                toggle_startup();
                break;
            case AppCommand::ReaddIcon:
                readd_tray_icon(shell_, icon_);
                data_.version4 = icon_.version4;
                break;
            case AppCommand::BreakNow:
                state_->request_break();
                break;
            case AppCommand::BedtimeNow:
                state_->request_bedtime();
                break;
        }
    }

    void carry_out_deferred() {
        while (const auto command = deferred_.take()) carry_out(*command);
    }

    void show_settings() {
        // A window destroyed behind our back is forgotten rather than used.
        if (settings_.window != nullptr && !::IsWindow(settings_.window))
            settings_.window = nullptr;
        if (settings_.window != nullptr) {
            if (current_language() == settings_.language) {
                dialogs_.present_settings(settings_.window);
                return;
            }
            destroy_settings_window();
        }
        if (!settings_.class_registered) {
            dialogs_.register_settings_class();
            settings_.class_registered = true;
        }
        const Result<HWND> created = dialogs_.create_settings(state_, window_);
        if (!created) {
            const std::string text =
                format_message(MessageKey::SettingsWindowFailed, {{"e", created.error()}});
            ::MessageBoxW(nullptr, to_wide(text).c_str(), wide_message(MessageKey::AppName).c_str(),
                          MB_ICONERROR);
            return;
        }
        if (*created == nullptr) return;
        settings_.window = *created;
        settings_.language = current_language();
        dialogs_.present_settings(settings_.window);
    }

    void show_about() {
        const HWND owner = settings_.window != nullptr && ::IsWindowVisible(settings_.window)
                               ? settings_.window
                               : nullptr;
        initialise_common_controls();
        about_running_ = true;
        dialogs_.run_about(owner);
        about_running_ = false;
    }

    void toggle_startup() {
        const Status switched = set_startup_enabled(!is_startup_enabled());
        if (!switched) show_error_box(switched.error());
        // The error box's loop may have let a rebuild replace the window.
        if (settings_.window != nullptr && ::IsWindow(settings_.window)) {
            dialogs_.show_startup_choice(settings_.window);
        }
    }

    std::shared_ptr<ScheduleState> state_;
    const TrayDialogs& dialogs_;
    HWND window_;
    TrayWindowData& data_;
    TrayIconShell& shell_;
    TrayIconState& icon_;
    SettingsWindowSlot settings_;
    DeferredCommands deferred_;
    bool about_running_ = false;
};

// Unregisters the window class when the run ends, so that a later run in the same process
// (the tests) can register it again.
class ClassRegistration {
public:
    explicit ClassRegistration(HINSTANCE instance) : instance_(instance) {}
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration() { unregister_tray_window_class(instance_); }

private:
    HINSTANCE instance_;
};

std::array<UniqueIcon, kTrayImageCount> draw_tray_images() {
    std::array<UniqueIcon, kTrayImageCount> images;
    for (std::size_t i = 0; i < kTrayImageCount; ++i) {
        const RgbColour colour = kTrayImageColours[i];
        images[i].reset(draw_tray_icon_image(colour.red, colour.green, colour.blue));
    }
    return images;
}

}  // namespace

TrayEnvironment production_tray_environment() {
    TrayEnvironment environment;
    environment.make_icon_shell = [](HWND window, const TrayImages& images) {
        return std::unique_ptr<TrayIconShell>(new NotifyIconShell(window, images));
    };
    environment.screens = win32_screen_calls();
    environment.dialogs.register_settings_class = register_settings_window_class;
    environment.dialogs.create_settings = [](const auto& state, HWND tray_window) {
        return create_settings_window({.state = state, .tray_window = tray_window});
    };
    environment.dialogs.present_settings = present_settings_window;
    environment.dialogs.show_startup_choice = show_startup_choice;
    environment.dialogs.run_about = [](HWND owner) { run_about_window(owner); };
    environment.save_on_first_start = [](const Settings& settings) {
        if (windows_settings_file_system().is_file(settings_path())) return;
        const Status saved = save_settings(settings);
        static_cast<void>(saved);
    };
    return environment;
}

Status run_tray(Settings settings) {
    return run_tray(std::move(settings), production_tray_environment());
}

Status run_tray(Settings settings, TrayEnvironment environment) {
    // The last error tells a new mutex from an existing one; it must not be a stale value.
    ::SetLastError(ERROR_SUCCESS);
    UniqueKernelHandle mutex(::CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
    const DWORD mutex_error = ::GetLastError();
    if (!mutex || mutex.get() == INVALID_HANDLE_VALUE) {
        static_cast<void>(mutex.release());
        return Error{format_message(MessageKey::InstanceCheckFailed,
                                    {{"e", hresult_error_text(mutex_error)}})};
    }
    if (mutex_error == ERROR_ALREADY_EXISTS) {
        mutex.reset();
        hand_over_to_running_instance();
        return success();
    }

    environment.save_on_first_start(settings);

    auto state = std::make_shared<ScheduleState>(std::move(settings), status_changed_poster(),
                                                 make_system_schedule_sync());
    TrayIconState icon;
    icon.tooltip = build_tray_status(*state).text;
    icon.title = std::string(message_text(MessageKey::AppName));

    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (instance == nullptr) {
        std::string text = "GetModuleHandle: ";
        text.append(hresult_error_text(::GetLastError()));
        return Error{std::move(text)};
    }
    if (!register_tray_window_class(instance)) {
        return Error{format_message(MessageKey::WindowClassFailed)};
    }
    const ClassRegistration registration(instance);

    auto data = std::make_unique<TrayWindowData>();
    data->state = state;
    data->taskbar_created_message = ::RegisterWindowMessageW(L"TaskbarCreated");

    UniqueWindow window(::CreateWindowExW(0, kTrayWindowClass, to_wide(icon.title).c_str(), 0, 0, 0,
                                          0, 0, environment.window_parent, nullptr, instance,
                                          data.get()));
    if (!window) {
        return Error{format_message(MessageKey::TrayWindowFailed,
                                    {{"e", hresult_error_text(::GetLastError())}})};
    }

    std::array<UniqueIcon, kTrayImageCount> images = draw_tray_images();
    const TrayImages image_handles = {images[0].get(), images[1].get(), images[2].get()};
    const std::unique_ptr<TrayIconShell> shell =
        environment.make_icon_shell(window.get(), image_handles);

    const TrayAddResult added = show_tray_icon(*shell, icon);
    if (added.outcome == TrayAddOutcome::Failed) {
        window.reset();
        return Error{tray_add_failure_message(added.error_code)};
    }
    data->version4 = icon.version4;

    TrayRun run(state, environment.dialogs, window.get(), *data, *shell, icon);
    data->on_command = [&run](AppCommand command) { run.on_window_command(command); };

    state->tray_window.store(window.get());
    initialise_common_controls();
    SchedulerThreads threads = start_scheduler_threads(state, environment.screens);
    run.status_changed();

    run.run_loop();

    // Nothing may post to the window once it starts going away.
    state->tray_window.exchange(nullptr);
    run.destroy_settings_window();
    remove_tray_icon(*shell, icon);
    for (UniqueIcon& image : images) image.reset();
    window.reset();
    data.reset();
    // A screen that is up right now closes: the shutdown flag is its stop flag.
    state->request_shutdown();
    join_scheduler_threads(threads);
    return success();
}

}  // namespace hushwell::win32
