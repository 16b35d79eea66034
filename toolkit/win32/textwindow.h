#pragma once

#include <string>

#include "toolkit/win32/nativewindow.h"

// The peer of a field the user types into (an EDIT, single- or multi-line):
// it reports every change the user makes, and none that the model makes.
template <typename Interface>
class TextNativePeer : public NativePeer<Interface> {
public:
    void setText(const std::string& text) override
    {
        settingText_ = true;
        this->setWindowText(shown(text));
        settingText_ = false;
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
