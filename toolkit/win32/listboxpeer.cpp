#include "toolkit/controls/listbox.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/nativewindow.h"
#include "toolkit/win32/utf16.h"

namespace {

class Win32ListBoxPeer : public NativePeer<ListBoxPeer> {
public:
    Win32ListBoxPeer() { create(L"LISTBOX", LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL, WS_EX_CLIENTEDGE); }

    void clear() override
    {
        holdDrawing();
        SendMessageW(handle(), LB_RESETCONTENT, 0, 0);
    }
    void addItem(const std::string& text, int) override
    {
        holdDrawing();
        SendMessageW(handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toUtf16(text).c_str()));
    }
    void setItemHeight(int height) override
    {
        itemHeight_ = height;
        applyItemHeight();
    }
    // A new font sets the rows' height from the font: the model's height
    // is set again after it.
    bool message(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (msg == drawAgainMessage()) {
            drawingHeld_ = false;
            SendMessageW(handle(), WM_SETREDRAW, TRUE, 0);
            RedrawWindow(handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
            result = 0;
            return true;
        }
        if (msg != WM_SETFONT)
            return false;
        result = original(msg, wParam, lParam);
        applyItemHeight();
        return true;
    }
    void rescale() override
    {
        NativePeer::rescale();
        applyItemHeight();
    }

private:
    // Rows changed one by one in a handler are drawn once, when the program
    // next waits for input: the list stops drawing at the first change and
    // posts itself the message that draws it again (under Wine a row drawn
    // at once costs a tenth of a millisecond).
    void holdDrawing()
    {
        if (drawingHeld_)
            return;
        drawingHeld_ = true;
        SendMessageW(handle(), WM_SETREDRAW, FALSE, 0);
        PostMessageW(handle(), drawAgainMessage(), 0, 0);
    }
    static UINT drawAgainMessage()
    {
        static const UINT message = RegisterWindowMessageW(L"TListBoxDrawAgain");
        return message;
    }

    // The described height at the screen's DPI.
    void applyItemHeight()
    {
        if (itemHeight_ > 0)
            SendMessageW(handle(), LB_SETITEMHEIGHT, 0, scaled(itemHeight_, windowDpi(handle())));
    }

    int itemHeight_ = 0;
    bool drawingHeld_ = false;
};

} // namespace

std::unique_ptr<ListBoxPeer> Win32Backend::createListBox()
{
    return std::make_unique<Win32ListBoxPeer>();
}
