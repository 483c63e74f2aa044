#include <gtest/gtest.h>

#include <map>
#include <set>

#include "i18n/language.h"
#include "main/make_portable.h"

namespace hushwell {
namespace {

// An in-memory file system with the program in C:\App and LOCALAPPDATA set.
class MakePortable : public testing::Test {
protected:
    void SetUp() override { set_current_language(Language::English); }
    void TearDown() override { reset_current_language(); }

    int run() {
        PortablePlatform platform;
        platform.print_line = [this](std::string_view line) { lines.emplace_back(line); };
        platform.exe_folder = [] { return std::string("C:\\App"); };
        platform.environment = [this](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "LOCALAPPDATA") return local_app_data;
            return std::nullopt;
        };
        platform.path_exists = [this](const std::string& path) {
            return folders.count(path) + files.count(path) > 0;
        };
        platform.is_file = [this](const std::string& path) { return files.count(path) > 0; };
        platform.write_new_file = [this](const std::string& path, std::string_view bytes) -> Status {
            if (write_error) return Error{*write_error};
            files[path] = std::string(bytes);
            return success();
        };
        platform.copy_file = [this](const std::string& from, const std::string& to) -> Status {
            if (copy_error) return Error{*copy_error};
            files[to] = files.at(from);
            return success();
        };
        platform.name_taken_error = [] {
            return std::string(
                "Cannot create a file when that file already exists. (os error 183)");
        };
        return run_make_portable(platform);
    }

    std::optional<std::string> local_app_data = "C:\\Users\\u\\AppData\\Local";
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::optional<std::string> write_error, copy_error;
    std::vector<std::string> lines;
    const std::string user_file = "C:\\Users\\u\\AppData\\Local\\Hushwell\\config.json";
};

TEST_F(MakePortable, NoUserSettingsWritesOnlyTheMarker) {
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(files.at("C:\\App\\portable.txt"), "portable\r\n");
    EXPECT_EQ(files.size(), 1u);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Portable mode enabled. Settings file: C:\\App\\config.json",
                         "Done: the program folder can now be moved to another drive or PC."}));
}

TEST_F(MakePortable, CopiesUserSettingsOnceAndIsSafeToRepeat) {
    files[user_file] = "{user}";
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(files.at("C:\\App\\config.json"), "{user}");
    EXPECT_EQ(lines.front(), "Settings copied from " + user_file);
    EXPECT_EQ(files.at(user_file), "{user}");  // the source stays

    files[user_file] = "{newer}";
    lines.clear();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(files.at("C:\\App\\config.json"), "{user}");
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(MakePortable, ExistingMarkerIsLeftAlone) {
    files["C:\\App\\portable.txt"] = "mine";
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(files.at("C:\\App\\portable.txt"), "mine");
}

TEST_F(MakePortable, AFolderNamedLikeTheMarkerFailsAndCopiesNothing) {
    // It does not make the program portable, so nothing may say it does.
    folders.insert("C:\\App\\portable.txt");
    files[user_file] = "{user}";
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "Error: Could not create C:\\App\\portable.txt: Cannot create a file when "
                         "that file already exists. (os error 183)"});
    EXPECT_EQ(files.size(), 1u);
}

TEST_F(MakePortable, ExistingTargetIsNeverOverwritten) {
    files[user_file] = "{user}";
    folders.insert("C:\\App\\config.json");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(files.count("C:\\App\\config.json"), 0u);
}

TEST_F(MakePortable, WithoutLocalAppDataTheSourceIsBesideTheProgram) {
    local_app_data.reset();
    files["C:\\App\\Hushwell\\config.json"] = "{x}";
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(files.at("C:\\App\\config.json"), "{x}");
}

TEST_F(MakePortable, AFolderAsSourceIsNotCopied) {
    folders.insert(user_file);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(files.count("C:\\App\\config.json"), 0u);
}

TEST_F(MakePortable, Failures) {
    write_error = "Access is denied. (os error 5)";
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "Error: Could not create C:\\App\\portable.txt: Access is denied. (os error 5)"});

    write_error.reset();
    copy_error = "Disk full (os error 112)";
    files[user_file] = "{user}";
    lines.clear();
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"Error: Could not copy config.json: Disk full (os error 112)"});
    EXPECT_EQ(files.count("C:\\App\\portable.txt"), 1u);  // the marker stays written
}

}  // namespace
}  // namespace hushwell
