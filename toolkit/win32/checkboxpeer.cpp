#include "toolkit/controls/checkbox.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/nativewindow.h"

namespace {

// The system's check box changes its state itself on a click or Space, and
// tells afterwards; setting the state from the model tells nothing.
class Win32CheckBoxPeer : public CaptionNativePeer<CheckBoxPeer> {
public:
    Win32CheckBoxPeer() { create(L"BUTTON", BS_AUTOCHECKBOX); }

    void setChecked(bool on) override { SendMessageW(handle(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
    void command(WORD code) override
    {
        if (code == BN_CLICKED && toggled)
            toggled(SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED);
    }
};

} // namespace

std::unique_ptr<CheckBoxPeer> Win32Backend::createCheckBox()
{
    return std::make_unique<Win32CheckBoxPeer>();
}
