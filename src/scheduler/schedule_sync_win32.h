#pragma once
// The schedule state's locks and wake signal on the system's slim reader-writer locks and
// condition variable: they live in the process's own memory, need no kernel object and
// cannot fail to be made, so a timed wait costs no handle and no cleanup.

#include "scheduler/schedule_sync.h"

namespace hushwell::win32 {

ScheduleSync make_system_schedule_sync();

}  // namespace hushwell::win32
