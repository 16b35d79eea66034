#pragma once

#include <string>

#include <windows.h>

// What assistive technology reads for a control beyond what the control
// shows: its name (for a control without a label, or the label's caption)
// and its description. Set through the system's Dynamic Annotation
// (IAccPropServices::SetHwndPropStr on the control's client object), which
// overrides what the standard control would answer itself. Where the system
// lacks the service (Wine implements it only in part), nothing is set and
// nothing fails: the control keeps the name the system gives it.
enum class AccessibleText { name, description };
void setAccessibleText(HWND hwnd, AccessibleText which, const std::string& text);
