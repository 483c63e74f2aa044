#pragma once
// The lock and condition variable behind the schedule state's wake signal. Natively the
// standard pair serves; the Windows build passes the system's own (wake_signal_win32.h),
// whose timed wait is far cheaper there than the POSIX-threads emulation's.

#include <cstdint>
#include <memory>
#include <optional>

namespace hushwell {

class WakeSignal {
public:
    WakeSignal() = default;
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;
    virtual ~WakeSignal() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;
    // With the lock held: wakes every thread inside wait().
    virtual void notify_all() = 0;
    // With the lock held: releases it until notify_all or until this many milliseconds
    // have passed (none: no limit), then holds it again. May return early for no reason.
    virtual void wait(std::optional<std::uint32_t> milliseconds) = 0;
};

std::unique_ptr<WakeSignal> make_standard_wake_signal();

}  // namespace hushwell
