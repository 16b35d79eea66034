#include "toolkit/controls/panel.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/container.h"
#include "toolkit/win32/controlname.h"
#include "toolkit/win32/nativewindow.h"
#include "toolkit/win32/utf16.h"

namespace {

// A raised panel that holds controls, its caption in the middle.
class Win32PanelPeer : public CaptionNativePeer<PanelPeer> {
public:
    Win32PanelPeer() { create(holderWindowClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT); }

    void setCaption(const std::string& caption) override
    {
        setWindowText(caption);
        InvalidateRect(handle(), nullptr, TRUE);
    }
    bool message(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (container_.message(*this, msg, wParam, lParam, result))
            return true;
        if (msg != WM_PAINT)
            return false;
        // Reached only when container_ has not answered WM_PAINT itself.
        paint();
        result = 0;
        return true;
    }

private:
    void paint()
    {
        PAINTSTRUCT ps;
        // BeginPaint also clears the update region; without it Windows would keep sending
        // WM_PAINT.
        const HDC dc = BeginPaint(handle(), &ps);
        RECT area;
        GetClientRect(handle(), &area);
        DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
        const std::wstring caption = toUtf16(windowText());
        if (!caption.empty()) {
            const HGDIOBJ previous = SelectObject(dc, container_.font());
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            // DT_NOPREFIX draws "A & B" as written, and DT_VCENTER needs DT_SINGLELINE, so a long
            // caption does not wrap.
            DrawTextW(dc, caption.c_str(), int(caption.size()), &area,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            SelectObject(dc, previous);
        }
        EndPaint(handle(), &ps);
    }

    Container container_;
};

} // namespace

std::unique_ptr<PanelPeer> Win32Backend::createPanel()
{
    return std::make_unique<Win32PanelPeer>();
}
