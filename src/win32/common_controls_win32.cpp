#include "win32/common_controls_win32.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace hushwell::win32 {

void initialise_common_controls() noexcept {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_LINK_CLASS;
    ::InitCommonControlsEx(&controls);
}

}  // namespace hushwell::win32
