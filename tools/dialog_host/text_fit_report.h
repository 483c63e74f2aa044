#pragma once
// What a window's texts need against the room their controls give them, measured inside the
// process that owns the window: with each control's own font, in its rectangle as the window
// reports it, the way the control draws its text. The end-to-end fit test reads the report.

#include <windows.h>

#include <string>

namespace hushwell::dialog_host {

// One JSON object per line: first the system metrics the rules need, then one line for
// every descendant control that shows a text.
std::string text_fit_report(HWND window);

}  // namespace hushwell::dialog_host
