// What the two .exe files tell Windows about themselves: their version
// resource in German, with the project's version, product and maker and each
// program's summary, and their manifest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "tests/namedrows.h"
#include "tests/win32/windowdriver.h"

namespace {

struct ProgramFile : NamedRow {
    const char* path;
    const char* summary;
};

class ProgramFileTest : public ::testing::TestWithParam<ProgramFile> {};

struct Translation {
    WORD language;
    WORD codePage;
};

TEST_P(ProgramFileTest, HasAGermanVersionResourceFromTheProject)
{
    const std::wstring path = windowsPath(GetParam().path);
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u) << GetParam().path;
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, sizeof(Translation));
    EXPECT_EQ(static_cast<Translation*>(value)->language, 0x0407);
    EXPECT_EQ(static_cast<Translation*>(value)->codePage, 1200);
    const auto text = [&](const wchar_t* name) {
        void* found = nullptr;
        UINT characters = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
        if (!VerQueryValueW(info.data(), key.c_str(), &found, &characters) || !characters)
            return std::string();
        return toUtf8(static_cast<const wchar_t*>(found));
    };
    EXPECT_EQ(text(L"CompanyName"), TP_COMPANY_NAME);
    EXPECT_EQ(text(L"ProductName"), TP_PRODUCT_NAME);
    EXPECT_EQ(text(L"FileDescription"), GetParam().summary);
    EXPECT_EQ(text(L"FileVersion"), TP_PROJECT_VERSION);
    EXPECT_EQ(text(L"ProductVersion"), TP_PROJECT_VERSION);
}

TEST_P(ProgramFileTest, DeclaresPerMonitorDpiAwarenessAndWindows7To11)
{
    const std::wstring path = windowsPath(GetParam().path);
    const HMODULE file = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(file) << GetParam().path;
    const HRSRC resource = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_TRUE(resource);
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(file, resource))),
                               SizeofResource(file, resource));
    FreeLibrary(file);
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm<"), std::string::npos);
    for (const char* os : {"35138b9a-5d96-4fbd-8e2d-a2440225f93a", "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",
                           "1f676c76-80e1-4239-95bb-83d0f6d0da78", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"})
        EXPECT_NE(manifest.find(os), std::string::npos) << os;
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramFileTest,
                         ::testing::Values(ProgramFile{{"pemrick"}, TP_PEMRICK_EXE, TP_SUMMARY_PEMRICK},
                                           ProgramFile{{"tarvolo"}, TP_TARVOLO_EXE, TP_SUMMARY_TARVOLO}),
                         RowName());

} // namespace
