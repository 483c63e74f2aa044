#include "scheduler/screen_interface.h"

namespace hushwell {
namespace {

void set_showing(std::atomic<bool>* showing_flag, const ScreenChangeCallback& change_callback,
                 bool showing) {
    if (showing_flag != nullptr) showing_flag->store(showing);
    if (change_callback) change_callback();
}

}  // namespace

CloseReason show_in_screen_slot(const AcquireScreenSlot& acquire, const ReleaseScreenSlot& release,
                                std::uint32_t limit_seconds, const std::atomic<bool>& stop_flag,
                                std::atomic<bool>* showing_flag,
                                const ScreenChangeCallback& change_callback,
                                const std::function<CloseReason()>& show) {
    if (!acquire(limit_seconds, stop_flag)) {
        return stop_flag.load() ? CloseReason::Stopped : CloseReason::Error;
    }
    if (stop_flag.load()) {
        release();
        return CloseReason::Stopped;
    }
    set_showing(showing_flag, change_callback, true);
    const CloseReason reason = show();
    set_showing(showing_flag, change_callback, false);
    release();
    return reason;
}

}  // namespace hushwell
