#pragma once
// The schedule state's locks and wake signal on the system's slim reader-writer locks and
// condition variable: under Wine a timed wait is a single futex call, and no kernel object
// is ever created for them.

#include "scheduler/schedule_sync.h"

namespace hushwell::win32 {

ScheduleSync make_system_schedule_sync();

}  // namespace hushwell::win32
