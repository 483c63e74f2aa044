#pragma once
// The wake signal on the system's slim reader-writer lock and condition variable. Under
// Wine their timed wait is a single futex call, where the POSIX-threads emulation behind
// std::condition_variable makes several server round trips each time a thread wakes.

#include <memory>

#include "scheduler/wake_signal.h"

namespace hushwell::win32 {

std::unique_ptr<WakeSignal> make_system_wake_signal();

}  // namespace hushwell::win32
