#pragma once
// The two dialog windows as the tray's message loop uses them: the settings window, created
// once and afterwards shown and refilled, and the About window, run to its end each time.
// The loop owns the settings window's handle and destroys it at exit or when the interface
// language changed since it was built.

#include <windows.h>

#include <memory>

#include "common/result.h"
#include "scheduler/schedule_state.h"

namespace hushwell::win32 {

// Registers the settings window's class. The loop calls it once per run, right before its
// first attempt to create the window; the outcome is not examined.
void register_settings_window_class();

// Creates the settings window hidden, its fields filled from the live settings. It posts
// WM_APP_STATUS_CHANGED, WM_APP_SHOW_SETTINGS and WM_APP_SHOW_ABOUT to `tray_window`. The
// error is the system error text of the failed creation. A null window with success means
// there is no settings window (test builds): the loop then does nothing.
Result<HWND> create_settings_window(const std::shared_ptr<ScheduleState>& state, HWND tray_window);

// Shows the window and brings it to the front. Only a hidden window is filled from the live
// settings first; one on the screen keeps the user's unsaved edits.
void present_settings_window(HWND settings_window);

// The start-up check box follows a switch made from the tray menu.
void show_startup_choice(HWND settings_window);

// Runs the About window until it is closed; `owner` (the settings window, or null) is
// disabled meanwhile. When its loop receives WM_QUIT it destroys the window and posts
// WM_QUIT again with the same exit code, so that the caller's loop ends right after.
void run_about_window(HWND owner);

}  // namespace hushwell::win32
