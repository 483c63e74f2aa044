#pragma once
// The real calls behind DllHardeningCalls.

#include "main/startup.h"

namespace hushwell {

DllHardeningCalls win32_dll_hardening_calls();

}  // namespace hushwell
