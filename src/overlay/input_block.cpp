#include "overlay/input_block.h"

namespace hushwell {

bool InputBlock::block(std::uint32_t seconds) {
    if (method_ != InputBlockMethod::None) return true;
    if (mechanisms_.block_system_input()) {
        method_ = InputBlockMethod::SystemBlock;
    } else if (mechanisms_.start_input_hooks(seconds)) {
        method_ = InputBlockMethod::Hooks;
    }
    return method_ != InputBlockMethod::None;
}

void InputBlock::unblock() {
    switch (method_) {
        case InputBlockMethod::SystemBlock:
            mechanisms_.unblock_system_input();
            break;
        case InputBlockMethod::Hooks:
            mechanisms_.stop_input_hooks();
            break;
        case InputBlockMethod::None:
            break;
    }
    method_ = InputBlockMethod::None;
}

}  // namespace hushwell
