#include "win32/file_attributes_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "win32/handles.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {
namespace {

// A fresh folder under the temporary folder, with a file, a folder and a read-only one of
// each, named with characters outside ASCII so that the UTF-8 form is converted on the way.
class FileAttributesTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH + 1] = {};
        ASSERT_NE(::GetTempPathW(MAX_PATH + 1, temp), 0u);
        root_ = std::wstring(temp) + L"hushwell-attributes-" +
                std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(::GetTickCount64());
        ASSERT_TRUE(::CreateDirectoryW(root_.c_str(), nullptr));
        make_file(in(L"f\u00E4hre.txt"), FILE_ATTRIBUTE_NORMAL);
        make_file(in(L"locked \U0001F512.txt"), FILE_ATTRIBUTE_READONLY);
        ASSERT_TRUE(::CreateDirectoryW(in(L"folder \u20AC").c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryW(in(L"read-only folder").c_str(), nullptr));
        // Windows does not honour the flag on folders (Explorer marks customised ones with it).
        ASSERT_TRUE(::SetFileAttributesW(in(L"read-only folder").c_str(), FILE_ATTRIBUTE_READONLY));
    }
    void TearDown() override {
        for (const wchar_t* name : {L"f\u00E4hre.txt", L"locked \U0001F512.txt"}) {
            ::SetFileAttributesW(in(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(in(name).c_str());
        }
        ::SetFileAttributesW(in(L"read-only folder").c_str(), FILE_ATTRIBUTE_NORMAL);
        ::RemoveDirectoryW(in(L"read-only folder").c_str());
        ::RemoveDirectoryW(in(L"folder \u20AC").c_str());
        ::RemoveDirectoryW(root_.c_str());
    }

    static void make_file(const std::wstring& path, DWORD attributes) {
        const UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            attributes, nullptr));
        ASSERT_TRUE(file);
    }
    std::wstring in(const wchar_t* name) const { return root_ + L"\\" + name; }

    std::wstring root_;
};

TEST_F(FileAttributesTest, TellsMissingPathsFilesFoldersAndReadOnlyFiles) {
    struct Case {
        const wchar_t* name;
        bool exists;
        bool folder;
        bool file;
        bool read_only_file;
    };
    for (const Case& c : {
             Case{L"missing", false, false, false, false},
             Case{L"missing\\deeper.txt", false, false, false, false},
             Case{L"f\u00E4hre.txt", true, false, true, false},
             Case{L"locked \U0001F512.txt", true, false, true, true},
             Case{L"folder \u20AC", true, true, false, false},
             Case{L"read-only folder", true, true, false, false},
         }) {
        const std::wstring path = in(c.name);
        for (const FileAttributes attributes :
             {file_attributes(path), file_attributes(from_wide(path))}) {
            EXPECT_EQ(attributes.exists(), c.exists) << from_wide(path);
            EXPECT_EQ(attributes.is_folder(), c.folder) << from_wide(path);
            EXPECT_EQ(attributes.is_file(), c.file) << from_wide(path);
            EXPECT_EQ(attributes.is_read_only_file(), c.read_only_file) << from_wide(path);
        }
    }
}

}  // namespace
}  // namespace hushwell::win32
