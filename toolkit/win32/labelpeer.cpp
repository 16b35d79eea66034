#include <algorithm>

#include "toolkit/controls/label.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/nativewindow.h"
#include "toolkit/win32/utf16.h"

namespace {

// A STATIC text: at least its described size, grown wherever its caption
// would be clipped in the font in use; a label for a control names that
// control for assistive technology.
class Win32LabelPeer : public CaptionNativePeer<LabelPeer> {
public:
    Win32LabelPeer() { create(L"STATIC", SS_LEFT | SS_NOPREFIX); }

    void setCaption(const std::string& caption) override
    {
        setWindowText(caption);
        fit();
        if (buddy_)
            buddy_->setLabelCaption(caption);
    }
    void setFocusControl(ControlPeer& control) override
    {
        buddy_ = &nativeWindowOf(control);
        buddy_->setLabelCaption(windowText());
    }
    // In described pixels, as the model lays out; rounded up, so that a
    // caption never gets less room than it takes.
    Extent fittedSize() const override
    {
        const Extent room = fittedRoom();
        const int dpi = int(windowDpi(handle()));
        const auto described = [dpi](int pixels) { return (pixels * int(describedDpi) + dpi - 1) / dpi; };
        return {described(room.width), described(room.height)};
    }
    bool message(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (msg != WM_SETFONT)
            return false;
        result = original(msg, wParam, lParam);
        fit();
        return true;
    }

protected:
    void place() override { fit(); }

private:
    // The room the caption takes in the font in use, in the screen's pixels.
    Extent fittedRoom() const
    {
        const std::wstring caption = toUtf16(windowText());
        const HDC dc = GetDC(handle());
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(handle(), WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.c_str(), int(caption.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(handle(), dc);
        return {int(size.cx), int(metrics.tmHeight)};
    }
    // The described bounds at the screen's DPI, grown to the caption.
    void fit()
    {
        const Bounds b = scaled(described_, windowDpi(handle()));
        const Extent room = fittedRoom();
        SetWindowPos(handle(), nullptr, b.left, b.top, std::max(b.width, room.width), std::max(b.height, room.height),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    NativeWindow* buddy_ = nullptr;
};

} // namespace

std::unique_ptr<LabelPeer> Win32Backend::createLabel()
{
    return std::make_unique<Win32LabelPeer>();
}
