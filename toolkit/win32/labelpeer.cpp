#include <algorithm>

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
    void setBounds(const Bounds& b) override
    {
        described_ = b;
        fit();
    }
    void setFocusControl(ControlPeer& control) override
    {
        buddy_ = &nativeWindowOf(control);
        buddy_->setLabelCaption(windowText());
    }
    Extent fittedSize() const override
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
    bool message(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (msg != WM_SETFONT)
            return false;
        result = original(msg, wParam, lParam);
        fit();
        return true;
    }

private:
    void fit()
    {
        const Extent fitted = fittedSize();
        SetWindowPos(handle(), nullptr, described_.left, described_.top, std::max(described_.width, fitted.width),
                     std::max(described_.height, fitted.height), SWP_NOZORDER | SWP_NOACTIVATE);
    }

    Bounds described_;
    NativeWindow* buddy_ = nullptr;
};

} // namespace

std::unique_ptr<LabelPeer> Win32Backend::createLabel()
{
    return std::make_unique<Win32LabelPeer>();
}
