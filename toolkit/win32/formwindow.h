#pragma once

#include <vector>

#include "toolkit/win32/container.h"
#include "toolkit/win32/nativewindow.h"

// A top-level window of the toolkit: its frame fitted by the toolkit's
// client-size rule, laid out at its screen's DPI (dpi.h), its background
// colour and font handed to its controls, the Tab key reported to the model,
// which walks its tab sequence, the focus kept while another window (the
// error box) is active.
class FormWindow : public CaptionNativePeer<FormPeer> {
public:
    // Owned by the program's entry on the taskbar (applicationwindow.h).
    explicit FormWindow(HWND owner);
    ~FormWindow() override;

    // Closing this window ends the message loop (the main window).
    void endProgramOnClose() noexcept { endsProgram_ = true; }

    void setBounds(const Bounds& bounds) override;
    void setColor(WindowColor color) override;
    void setFont(const WindowFont& font) override;
    void show() override;
    void focus() override;
    bool hasFocusedControl() const override;
    void setTabSequence(const std::vector<TabStop>& sequence) override;

    bool message(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    int backgroundColor() const override { return color_; }
    void keepFocus(HWND hwnd) override { lastFocus_ = hwnd; }
    bool tabKey(bool backwards) override;

private:
    // The place, the size and the font, at the DPI of the window's screen.
    void place() override;
    void applyFont();

    Container container_;
    WindowFont describedFont_;
    HFONT font_ = nullptr;
    int color_ = COLOR_BTNFACE;
    HWND lastFocus_ = nullptr;
    bool endsProgram_ = false;
};
