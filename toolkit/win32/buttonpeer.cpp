#include "toolkit/controls/button.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/nativewindow.h"

namespace {

class Win32ButtonPeer : public CaptionNativePeer<ButtonPeer> {
public:
    Win32ButtonPeer() { create(L"BUTTON", BS_PUSHBUTTON); }

    void command(WORD code) override
    {
        if (code == BN_CLICKED && clicked)
            clicked();
    }
    // Enter presses a focused button too, as Space does (the button itself
    // handles Space).
    bool message(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) override
    {
        // Enter's WM_CHAR is swallowed as well, but presses nothing, so one keystroke's pair of
        // messages gives one click.
        if ((msg == WM_KEYDOWN || msg == WM_CHAR) && wParam == VK_RETURN) {
            if (msg == WM_KEYDOWN)
                command(BN_CLICKED);
            result = 0;
            return true;
        }
        return false;
    }
};

} // namespace

std::unique_ptr<ButtonPeer> Win32Backend::createButton()
{
    return std::make_unique<Win32ButtonPeer>();
}
