#pragma once
// One tray program per logon session: a named mutex marks the running one, and a second
// start hands over to it.

#include <windows.h>

#include "common/result.h"
#include "win32/handles.h"

namespace hushwell::win32 {

inline constexpr wchar_t kSingleInstanceMutex[] = L"Local\\Hushwell-SingleInstance-v1";

// This start's claim on the session: the mutex, held for the whole run, or word that
// another instance holds it (the handle is then closed at once).
struct InstanceClaim {
    UniqueKernelHandle mutex;
    bool another_running = false;
};

// The error is the text for the error box.
Result<InstanceClaim> claim_single_instance();

// Asks the running instance to show its settings window, or tells the user where it is
// when its window does not exist (yet, or any more).
void hand_over_to_running_instance();

}  // namespace hushwell::win32
