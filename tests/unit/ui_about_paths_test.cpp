#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/about_paths.h"

namespace hushwell {
namespace {

struct LicensesCase {
    const char* name;
    std::set<std::string> files;
    std::string expected;
};

class LicensesFile : public testing::TestWithParam<LicensesCase> {};

TEST_P(LicensesFile, BesideTheProgramFirstThenAssets) {
    const LicensesCase& c = GetParam();
    const auto is_file = [&](const std::string& path) { return c.files.count(path) > 0; };
    EXPECT_EQ(find_licenses_file("C:\\Apps\\Hushwell", is_file), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LicensesFile,
    testing::Values(LicensesCase{"Both",
                                 {"C:\\Apps\\Hushwell\\THIRD_PARTY_LICENSES.txt",
                                  "C:\\Apps\\Hushwell\\assets\\THIRD_PARTY_LICENSES.txt"},
                                 "C:\\Apps\\Hushwell\\THIRD_PARTY_LICENSES.txt"},
                    LicensesCase{"OnlyAssets",
                                 {"C:\\Apps\\Hushwell\\assets\\THIRD_PARTY_LICENSES.txt"},
                                 "C:\\Apps\\Hushwell\\assets\\THIRD_PARTY_LICENSES.txt"},
                    LicensesCase{"Neither", {"C:\\Apps\\THIRD_PARTY_LICENSES.txt"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LicensesFile, ProgramFolderEndingInABackslashGetsNoSecondOne) {
    std::string asked;
    const auto is_file = [&](const std::string& path) {
        asked = path;
        return true;
    };
    EXPECT_EQ(find_licenses_file("C:\\", is_file), "C:\\THIRD_PARTY_LICENSES.txt");
    EXPECT_EQ(asked, "C:\\THIRD_PARTY_LICENSES.txt");
}

TEST(SettingsFolderToOpen, IsTheSettingsFilesFolder) {
    EXPECT_EQ(
        settings_folder_to_open("C:\\Users\\a\\AppData\\Local\\Hushwell\\config.json", "C:\\Apps"),
        "C:\\Users\\a\\AppData\\Local\\Hushwell");
    // Portable mode: the settings file sits in the program folder.
    EXPECT_EQ(settings_folder_to_open("D:\\Tools\\config.json", "D:\\Tools"), "D:\\Tools");
    EXPECT_EQ(settings_folder_to_open("C:\\config.json", "C:\\Apps"), "C:\\");
}

TEST(SettingsFolderToOpen, PathWithoutAFolderMeansTheProgramFolder) {
    EXPECT_EQ(settings_folder_to_open("config.json", "C:\\Apps"), "C:\\Apps");
}

}  // namespace
}  // namespace hushwell
