#pragma once
// The real calls behind DllHardeningCalls.

#include "main/startup.h"

namespace hushwell::win32 {

DllHardeningCalls win32_dll_hardening_calls();

}  // namespace hushwell::win32
