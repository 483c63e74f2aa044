#pragma once
// The locks and the wake signal of the shared schedule state. Natively the standard ones
// serve; the Windows build passes the system's own (schedule_sync_win32.h): the POSIX-threads
// emulation behind the standard ones makes server round trips on every timed wake and
// creates a kernel event the first time each lock is contended.

#include <cstdint>
#include <memory>
#include <optional>

namespace hushwell {

// A reader-writer lock: exclusive for lock/unlock, shared for lock_shared/unlock_shared.
class ReaderWriterLock {
public:
    ReaderWriterLock() = default;
    ReaderWriterLock(const ReaderWriterLock&) = delete;
    ReaderWriterLock& operator=(const ReaderWriterLock&) = delete;
    virtual ~ReaderWriterLock() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void lock_shared() = 0;
    virtual void unlock_shared() = 0;
};

// An exclusive lock with a condition variable on it.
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

struct ScheduleSync {
    std::unique_ptr<WakeSignal> wake;                  // guards the generation counter
    std::unique_ptr<ReaderWriterLock> settings;        // guards the live settings
    std::unique_ptr<ReaderWriterLock> next_break;      // guards the countdown's deadline
};

ScheduleSync make_standard_schedule_sync();

}  // namespace hushwell
