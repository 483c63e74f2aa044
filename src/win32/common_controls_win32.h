#pragma once
// The common controls the program's windows use, registered once per process before the
// first of them is made.

namespace hushwell::win32 {

// The standard classes, and the link control of the About window (common controls 6, from
// the manifest). Where the link class is missing the About window shows a plain label.
void initialise_common_controls() noexcept;

}  // namespace hushwell::win32
