#include "win32/window_state.h"

namespace hushwell::win32 {

bool register_window_class_once(const WindowClassSpec& spec) noexcept {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExW(spec.instance, spec.name, &existing)) return true;
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = spec.style;
    window_class.lpfnWndProc = spec.procedure;
    window_class.hInstance = spec.instance;
    window_class.hIcon = spec.icon;
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = spec.background;
    window_class.lpszClassName = spec.name;
    if (::RegisterClassExW(&window_class) != 0) return true;
    // Another thread of this process may have registered it in between.
    return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace hushwell::win32
