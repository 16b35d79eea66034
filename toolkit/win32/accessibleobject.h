#pragma once

#include <string>

#include <windows.h>

// What assistive technology reads for a control beyond what the control
// shows: its name (the control's own, or the caption of the label that names
// it) and its description. The control's window answers WM_GETOBJECT for
// its client object itself, with the system's standard object for the
// control (CreateStdAccessibleObject) wrapped so that it answers this name
// and description; everything else (role, state, value, children) is the
// standard object's. A reader asks the same way on Windows and under Wine,
// and reads what the program set on both.
struct AccessibleTexts {
    std::wstring name;
    std::wstring description;

    bool empty() const noexcept { return name.empty() && description.empty(); }
};

// The answer to WM_GETOBJECT (its wParam) for the window's client object
// with these texts; 0 when the system could not make it, and the control's
// own class then answers.
LRESULT accessibleObjectResult(HWND hwnd, WPARAM wParam, const AccessibleTexts& texts);
