#include "overlay/awake_clock_win32.h"

#include <windows.h>

#include <cmath>

namespace hushwell::win32 {
namespace {

class AwakeClock final : public WatchdogClock {
public:
    double now_seconds() override { return awake_seconds(); }
    void sleep_seconds(double seconds) override {
        ::Sleep(static_cast<DWORD>(std::ceil(seconds * 1000.0)));
    }
};

}  // namespace

double awake_seconds() {
    ULONGLONG hundred_nanoseconds = 0;
    // Fails only for a null argument.
    ::QueryUnbiasedInterruptTime(&hundred_nanoseconds);
    return static_cast<double>(hundred_nanoseconds) / 1e7;
}

std::unique_ptr<WatchdogClock> make_awake_clock() { return std::make_unique<AwakeClock>(); }

}  // namespace hushwell::win32
