// The Windows field in this process, its model on the Win32 backend: what a
// field the user cannot edit is given of a long text, and what becomes of a
// text the control refuses.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "toolkit/controls/edit.h"
#include "toolkit/textbeginning.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/nativewindow.h"

namespace {

class Win32Field : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static Win32Backend win32Backend;
        installBackend(&win32Backend);
    }

    HWND window() const { return nativeWindowOf(edit.peer()).handle(); }
    std::wstring shown() const
    {
        std::wstring text(std::size_t(GetWindowTextLengthW(window())) + 1, L'\0');
        text.resize(std::size_t(GetWindowTextW(window(), text.data(), int(text.size()))));
        return text;
    }

    TEdit edit{nullptr};
};

std::string values(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + std::to_string(1000000 + i);
    return text;
}

std::wstring wide(std::string_view text)
{
    return std::wstring(text.begin(), text.end());
}

TEST_F(Win32Field, ShowsTheBeginningOfALongTextWhileDisabledAndTheWholeAgainWhenEnabled)
{
    // 4,800 characters: Wine's EDIT takes seconds for a few times more.
    const std::string text = values(600);
    edit.setEnabled(false);
    edit.setText(text);
    EXPECT_EQ(shown(), wide(textBeginning(text)));
    EXPECT_LT(shown().size(), text.size());
    EXPECT_EQ(edit.text(), text);
    edit.setEnabled(true);
    EXPECT_EQ(shown(), wide(text));
}

// Stands in for a control that has no memory left for a text.
WNDPROC controlsOwn = nullptr;
LRESULT CALLBACK refusingText(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETTEXT)
        return FALSE;
    return CallWindowProcW(controlsOwn, hwnd, msg, wParam, lParam);
}

TEST_F(Win32Field, ATextTheControlRefusesIsAMemoryErrorAndTheFieldKeepsItsText)
{
    edit.setText("1 2 3");
    controlsOwn = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&refusingText)));
    EXPECT_THROW(edit.setText("4 5 6"), std::bad_alloc);
    EXPECT_EQ(edit.text(), "1 2 3");
    EXPECT_EQ(shown(), L"1 2 3");
    SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlsOwn));
    edit.setText("4 5 6");
    EXPECT_EQ(shown(), L"4 5 6");
}

} // namespace
