#pragma once
// Turns the bytes of config.json into a checked Settings record, or into the one message
// that names the first fault: JSON syntax, then structure, then unknown keys, then each
// key's value in the record's field order, then the record as a whole.

#include <string_view>

#include "common/result.h"
#include "config/settings.h"

namespace hushwell {

// Keys that are absent keep their defaults. Reads nothing but `bytes`.
Result<Settings> read_settings_text(std::string_view bytes);

}  // namespace hushwell
