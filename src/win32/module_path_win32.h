#pragma once

#include <string>

#include "common/result.h"

namespace hushwell::win32 {

// The full path of the running executable as Windows reports it, of any length; the error
// is the system's text in the "(os error N)" form.
Result<std::wstring> executable_path();

}  // namespace hushwell::win32
