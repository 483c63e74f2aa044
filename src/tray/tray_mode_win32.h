#pragma once

namespace hushwell::win32 {

// Runs the notification-area program until the user exits; returns the exit code.
int run_tray_mode();

}  // namespace hushwell::win32
