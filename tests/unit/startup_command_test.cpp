#include <gtest/gtest.h>

#include "tray/startup_command.h"

namespace hushwell {
namespace {

TEST(StartupProgramPath, ReadsTheStoredCommand) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"C:\\Tools\\Hushwell.exe\"", "C:\\Tools\\Hushwell.exe"},
        {"  \"C:\\Tools\\Hushwell.exe\" --flag", "C:\\Tools\\Hushwell.exe"},
        {"C:\\Tools\\Hushwell.exe", "C:\\Tools\\Hushwell.exe"},
        // Without quotes the whole text is the path, arguments included.
        {"C:\\Tools\\Hushwell.exe --flag", "C:\\Tools\\Hushwell.exe --flag"},
        {"\"C:\\Tools\\Hushwell.exe", "\"C:\\Tools\\Hushwell.exe"},
        {"\"\"", ""},
        {"\u3000\"C:\\a b\\x.exe\"\u00a0", "C:\\a b\\x.exe"},
        {"   ", ""},
    };
    for (const auto& [stored, path] : cases) EXPECT_EQ(startup_program_path(stored), path) << stored;
}

}  // namespace
}  // namespace hushwell
