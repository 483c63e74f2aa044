#include "tray/single_instance_win32.h"

#include <string>

#include "i18n/messages.h"
#include "tray/app_messages.h"
#include "tray/tray_window_win32.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {

Result<InstanceClaim> claim_single_instance() {
    // The last error tells a new mutex from an existing one; it must not be a stale value.
    ::SetLastError(ERROR_SUCCESS);
    InstanceClaim claim;
    claim.mutex.reset(::CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
    const DWORD error = ::GetLastError();
    if (!claim.mutex) {
        return Error{format_message(MessageKey::InstanceCheckFailed,
                                    {{"e", win32_error_as_hresult_text(error)}})};
    }
    if (error == ERROR_ALREADY_EXISTS) {
        claim.mutex.reset();
        claim.another_running = true;
    }
    return claim;
}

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
    ::MessageBoxW(nullptr, to_wide(format_message(MessageKey::AlreadyRunning)).c_str(),
                  to_wide(format_message(MessageKey::AppName)).c_str(), MB_OK);
}

}  // namespace hushwell::win32
