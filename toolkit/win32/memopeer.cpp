#include "toolkit/controls/memo.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/textwindow.h"

namespace {

constexpr DWORD memoStyle = ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL;

// Replaces every occurrence of from in text by to.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class Win32MemoPeer : public TextNativePeer<MemoPeer> {
public:
    Win32MemoPeer()
    {
        create(L"EDIT", memoStyle, WS_EX_CLIENTEDGE);
        liftLengthLimit();
    }
    // A multi-line EDIT takes its wrapping and scroll bars only when it is
    // made: it is made again with the new ones.
    void setScrollBars(ScrollBars bars) override
    {
        recreate(memoStyle | (hasHorizontalBar(bars) ? WS_HSCROLL | ES_AUTOHSCROLL : 0) |
                     (hasVerticalBar(bars) ? WS_VSCROLL : 0),
                 WS_EX_CLIENTEDGE);
        liftLengthLimit();
    }

protected:
    std::string shown(const std::string& text) const override
    {
        return replaced(replaced(text, "\r\n", "\n"), "\n", "\r\n");
    }
    std::string fromShown(const std::string& text) const override { return replaced(text, "\r\n", "\n"); }
};

} // namespace

std::unique_ptr<MemoPeer> Win32Backend::createMemo()
{
    return std::make_unique<Win32MemoPeer>();
}
