#pragma once
// The system's language as Windows reports it.

#include "i18n/language.h"

namespace hushwell::win32 {

const SystemLanguageQuery& win32_system_language_query();

}  // namespace hushwell::win32
