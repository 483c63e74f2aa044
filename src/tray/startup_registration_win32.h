#pragma once
// "Start with Windows": the current user's Run value naming this executable.

#include "common/result.h"

namespace hushwell::win32 {

bool is_startup_enabled();
Status set_startup_enabled(bool enable);

}  // namespace hushwell::win32
