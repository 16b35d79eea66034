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
    void selectAll() override { SendMessageW(handle(), EM_SETSEL, 0, -1); }
};

} // namespace

std::unique_ptr<EditPeer> Win32Backend::createEdit()
{
    return std::make_unique<Win32EditPeer>();
}
