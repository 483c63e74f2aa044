#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/input_block.h"

namespace hushwell {
namespace {

using Log = std::vector<std::string>;

class FakeMechanisms final : public InputBlockMechanisms {
public:
    bool block_system_input() override {
        log.push_back("BlockInput");
        return system_allowed;
    }
    void unblock_system_input() override { log.push_back("UnblockInput"); }
    bool start_input_hooks(std::uint32_t seconds) override {
        log.push_back("hooks " + std::to_string(seconds));
        return hooks_allowed;
    }
    void stop_input_hooks() override { log.push_back("unhook"); }

    bool system_allowed = false;
    bool hooks_allowed = true;
    Log log;
};

TEST(InputBlock, TriesTheSystemBlockFirstAndUndoesOnlyWhatItUsed) {
    struct Case {
        const char* name;
        bool system_allowed;
        bool hooks_allowed;
        InputBlockMethod method;
        Log log;  // block, then unblock
    };
    const Case cases[] = {
        {"elevated process", true, true, InputBlockMethod::SystemBlock,
         {"BlockInput", "UnblockInput"}},
        {"standard user", false, true, InputBlockMethod::Hooks,
         {"BlockInput", "hooks 90", "unhook"}},
        {"neither allowed", false, false, InputBlockMethod::None, {"BlockInput", "hooks 90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMechanisms mechanisms;
        mechanisms.system_allowed = c.system_allowed;
        mechanisms.hooks_allowed = c.hooks_allowed;
        InputBlock block(mechanisms);
        EXPECT_EQ(block.block(90), c.method != InputBlockMethod::None);
        EXPECT_EQ(block.method(), c.method);
        block.unblock();
        block.unblock();
        EXPECT_EQ(block.method(), InputBlockMethod::None);
        EXPECT_EQ(mechanisms.log, c.log);
    }
}

TEST(InputBlock, BlockingTwiceKeepsTheFirstMechanism) {
    FakeMechanisms mechanisms;
    InputBlock block(mechanisms);
    ASSERT_TRUE(block.block(30));
    EXPECT_TRUE(block.block(30));
    EXPECT_EQ(mechanisms.log, (Log{"BlockInput", "hooks 30"}));
}

TEST(InputBlock, ReleasingTheBlockUnblocks) {
    FakeMechanisms mechanisms;
    {
        InputBlock block(mechanisms);
        block.block(5);
    }
    EXPECT_EQ(mechanisms.log, (Log{"BlockInput", "hooks 5", "unhook"}));
}

}  // namespace
}  // namespace hushwell
