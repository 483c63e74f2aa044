#include "scheduler/schedule_state.h"

#include <limits>
#include <utility>

namespace hushwell {

std::optional<std::uint32_t> wait_milliseconds(std::chrono::nanoseconds timeout) {
    if (timeout <= std::chrono::nanoseconds::zero()) return 0;
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    if (milliseconds > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(milliseconds);
}

ScheduleState::ScheduleState(Settings settings, StatusPoster post_status, ScheduleSync sync)
    : wake_(std::move(sync.wake)),
      settings_lock_(std::move(sync.settings)),
      settings_(std::move(settings)),
      next_break_lock_(std::move(sync.next_break)),
      post_status_(std::move(post_status)) {}

void ScheduleState::wake_all() {
    std::lock_guard lock(*wake_);
    ++generation_;
    // Notifying under the lock keeps the increase and the wake one step for every waiter.
    wake_->notify_all();
}

std::uint64_t ScheduleState::read_generation() const {
    std::lock_guard lock(*wake_);
    return generation_;
}

void ScheduleState::wait_for_change(std::uint64_t seen, std::chrono::nanoseconds timeout) {
    std::lock_guard lock(*wake_);
    if (generation_ != seen) return;
    wake_->wait(wait_milliseconds(timeout));
}

Settings ScheduleState::snapshot_settings() const {
    std::shared_lock lock(*settings_lock_);
    return settings_;
}

void ScheduleState::replace_settings(Settings settings) {
    {
        std::lock_guard lock(*settings_lock_);
        settings_ = std::move(settings);
    }
    wake_all();
}

void ScheduleState::post_status_changed() const {
    void* const window = tray_window.load();
    if (window != nullptr && post_status_) post_status_(window);
}

void ScheduleState::notify_screen_change() {
    post_status_changed();
    wake_all();
}

void ScheduleState::request_break() {
    break_requested.store(true);
    wake_all();
}

void ScheduleState::request_bedtime() {
    bedtime_requested.store(true);
    wake_all();
}

void ScheduleState::request_shutdown() {
    shutdown.store(true);
    wake_all();
}

void ScheduleState::note_user_returned() {
    resume_epoch.fetch_add(1);
    wake_all();
}

std::optional<MonotonicTime> ScheduleState::next_break_at() const {
    std::shared_lock lock(*next_break_lock_);
    return next_break_at_;
}

void ScheduleState::set_next_break_at(std::optional<MonotonicTime> deadline) {
    std::lock_guard lock(*next_break_lock_);
    next_break_at_ = deadline;
}

}  // namespace hushwell
