#pragma once
// How a break blocks keyboard and mouse input: the system's own block where the process may
// use it (an elevated process), otherwise low-level hooks that swallow every event. Either
// way the block is undone on every path, and the hooks lift themselves at the latest when
// the watchdog would end the process.

#include <cstdint>

namespace hushwell {

enum class InputBlockMethod { None, SystemBlock, Hooks };

// The two mechanisms, in the order they are tried.
class InputBlockMechanisms {
public:
    virtual ~InputBlockMechanisms() = default;
    // BlockInput(TRUE); Windows refuses it to a process that is not elevated.
    virtual bool block_system_input() = 0;
    virtual void unblock_system_input() = 0;
    // Keyboard and mouse hooks on a thread of their own that removes them by itself once
    // `seconds` plus the watchdog's grace have passed, in time the computer was awake.
    // False when they could not be installed.
    virtual bool start_input_hooks(std::uint32_t seconds) = 0;
    virtual void stop_input_hooks() = 0;
};

class InputBlock {
public:
    explicit InputBlock(InputBlockMechanisms& mechanisms) : mechanisms_(mechanisms) {}
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock() { unblock(); }

    // Blocks for a break of `seconds`; true when one of the mechanisms holds the input.
    bool block(std::uint32_t seconds);
    void unblock();
    InputBlockMethod method() const { return method_; }

private:
    InputBlockMechanisms& mechanisms_;
    InputBlockMethod method_ = InputBlockMethod::None;
};

}  // namespace hushwell
