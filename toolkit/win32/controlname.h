#pragma once

// Each control's window carries the control's name, as a Qt widget carries
// its objectName and a page element its id: a global atom of the name, in
// the window property of this name. Another process (a test driver, an
// accessibility tool) reads it with GetPropW and GlobalGetAtomNameW.
inline constexpr const wchar_t* controlNameProperty = L"ToolkitControlName";

// The window classes of the toolkit's own windows, for finding them from
// outside: a window, a plain holder of controls (a control kind that
// holds others draws on it; the controls not yet placed wait on one), and
// the program's entry on the taskbar (applicationwindow.h).
inline constexpr const wchar_t* formWindowClass = L"ToolkitForm";
inline constexpr const wchar_t* holderWindowClass = L"ToolkitHolder";
inline constexpr const wchar_t* applicationWindowClass = L"ToolkitApplication";
