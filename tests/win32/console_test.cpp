#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "main/console_win32.h"
#include "win32/handles.h"
#include "win32/text_win32.h"

namespace hushwell::win32 {
namespace {

// Standard output redirected to a file, as `Hushwell.exe --check > out.txt` has it.
class PrintLineToAFile : public testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH + 1] = {};
        ASSERT_NE(::GetTempPathW(MAX_PATH + 1, folder), 0u);
        path_ = std::wstring(folder) + L"hushwell-console-" +
                std::to_wstring(::GetCurrentProcessId()) + L".txt";
        file_ =
            UniqueFile(::CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                     nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file_);
        saved_ = ::GetStdHandle(STD_OUTPUT_HANDLE);
        ASSERT_TRUE(::SetStdHandle(STD_OUTPUT_HANDLE, file_.get()));
    }
    void TearDown() override {
        ::SetStdHandle(STD_OUTPUT_HANDLE, saved_);
        file_.reset();
        ::DeleteFileW(path_.c_str());
    }

    std::string written() {
        LARGE_INTEGER start{};
        ::SetFilePointerEx(file_.get(), start, nullptr, FILE_BEGIN);
        std::string bytes(4096, '\0');
        DWORD read = 0;
        ::ReadFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        bytes.resize(read);
        return bytes;
    }

    std::wstring path_;
    UniqueFile file_;
    HANDLE saved_ = nullptr;
};

TEST_F(PrintLineToAFile, WritesTheWholeLineWhateverItHolds) {
    using namespace std::string_literals;
    print_line("Error: Unknown key: \0Q"s);
    print_line("");
    print_line("Z\u00fcrich \U0001F600");
    EXPECT_EQ(written(), "Error: Unknown key: \0Q\n\nZ\u00fcrich \U0001F600\n"s);
}

}  // namespace
}  // namespace hushwell::win32
