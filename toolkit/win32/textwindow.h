#pragma once

#include <new>
#include <string>

#include "toolkit/win32/nativewindow.h"
#include "toolkit/win32/utf16.h"

// The peer of a field the user types into (an EDIT, single- or multi-line):
// it reports every change the user makes, and none that the model makes.
// A text it cannot take (no memory for its UTF-16 form, or the control
// refuses it) throws std::bad_alloc, which the model shows as the memory
// error box.
template <typename Interface>
class TextNativePeer : public NativePeer<Interface> {
public:
    void setText(const std::string& text) override
    {
        const std::wstring wide = toUtf16(shown(text));
        settingText_ = true;
        const BOOL taken = SetWindowTextW(this->handle(), wide.c_str());
        settingText_ = false;
        if (!taken)
            throw std::bad_alloc();
    }
    void command(WORD code) override
    {
        if (code == EN_CHANGE && !settingText_ && this->edited)
            this->edited(fromShown(this->windowText()));
    }

protected:
    // Lifts the system's limit of 30,000 characters: a field shows the text
    // form of any set whole.
    void liftLengthLimit() { SendMessageW(this->handle(), EM_SETLIMITTEXT, 0, 0); }
    // The text as the control shows it, and back (a multi-line field ends
    // its lines with "\r\n").
    virtual std::string shown(const std::string& text) const { return text; }
    virtual std::string fromShown(const std::string& text) const { return text; }

private:
    bool settingText_ = false;
};
