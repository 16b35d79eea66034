#include "toolkit/controls/edit.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/textwindow.h"

namespace {

class Win32EditPeer : public TextNativePeer<EditPeer> {
public:
    Win32EditPeer()
    {
        create(L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
        liftLengthLimit();
    }
    // An EDIT lays out its whole text on every change, at a cost that grows
    // with the square of its length under Wine: a field the user cannot
    // edit is given the beginning of a long text (the model's).
    bool showsWholeText() const override { return false; }
    void selectAll() override { SendMessageW(handle(), EM_SETSEL, 0, -1); }
};

} // namespace

std::unique_ptr<EditPeer> Win32Backend::createEdit()
{
    return std::make_unique<Win32EditPeer>();
}
