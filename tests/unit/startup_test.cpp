#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/startup.h"

namespace hushwell {
namespace {

// Every step writes its name into one log, so that a test sees the order of the whole
// start-up, hardening calls included.
struct RecordedStartup {
    std::vector<std::string> log;
    bool hardening_accepted = true;
    Arguments arguments;

    StartupSteps steps() {
        auto call = [this](const char* name, bool accepted) {
            return [this, name, accepted] {
                log.push_back(name);
                return accepted;
            };
        };
        return {
            {call("SetDefaultDllDirectories", hardening_accepted),
             call("SetDllDirectoryW", hardening_accepted),
             call("SetProcessMitigationPolicy", hardening_accepted)},
            [this] { log.push_back("language"); },
            [this] {
                log.push_back("arguments");
                return arguments;
            },
            [this](const Arguments& given) {
                log.push_back("command:" + given.texts.front());
                return 1;
            },
            [this] {
                log.push_back("tray");
                return 0;
            },
        };
    }
};

const std::vector<std::string> kHardening = {"SetDefaultDllDirectories", "SetDllDirectoryW",
                                             "SetProcessMitigationPolicy"};

std::vector<std::string> hardening_then(std::vector<std::string> rest) {
    std::vector<std::string> all = kHardening;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

TEST(Startup, HardensDllLoadingBeforeAnyOtherStepInEitherMode) {
    RecordedStartup tray;
    EXPECT_EQ(run_startup(tray.steps()), 0);
    EXPECT_EQ(tray.log, hardening_then({"language", "arguments", "tray"}));

    RecordedStartup command;
    command.arguments.texts = {"--version"};
    EXPECT_EQ(run_startup(command.steps()), 1);
    EXPECT_EQ(command.log, hardening_then({"language", "arguments", "command:--version"}));
}

TEST(Startup, RefusedHardeningCallsAreIgnored) {
    // Older systems may refuse the image-load policy (or all three); the program starts
    // all the same, after having asked for each.
    RecordedStartup refused;
    refused.hardening_accepted = false;
    EXPECT_EQ(run_startup(refused.steps()), 0);
    EXPECT_EQ(refused.log, hardening_then({"language", "arguments", "tray"}));
}

TEST(Startup, EmptyArgumentStillChoosesCommandMode) {
    RecordedStartup command;
    command.arguments.texts = {""};
    EXPECT_EQ(run_startup(command.steps()), 1);
    EXPECT_EQ(command.log.back(), "command:");
}

TEST(DllHardening, ReportsWhichCallsTheSystemTook) {
    int order = 0;
    const DllHardeningResult result = harden_dll_loading(
        {[&] { return ++order == 1; }, [&] { return ++order == 2; }, [&] { return false; }});
    EXPECT_TRUE(result.search_system32_only);
    EXPECT_TRUE(result.drop_current_folder);
    EXPECT_FALSE(result.prefer_system32_images);
}

}  // namespace
}  // namespace hushwell
