#pragma once

#include "toolkit/backend.h"

// The browser backend: page elements as peers, the page's own event loop,
// the error box as a modal dialog. WebApplication (application.h) installs it.
class WebBackend : public Backend {
public:
    // Each in the kind's own peer file (buttonpeer.cpp...).
    std::unique_ptr<FormPeer> createForm() override;
    TOOLKIT_CONTROL_KINDS(TOOLKIT_OVERRIDE_PEER_MAKER)

    // Opens the dialog and returns at once; the page keeps it open, the
    // window behind it taking no input, until the user confirms.
    void showErrorBox(const std::string& caption, const std::string& message) override;
    // Shows the window and returns: the browser runs the event loop.
    void run(FormPeer& mainWindow) override;
    // The page's file name (its address's last part, percent-decoding undone).
    std::string executablePath() const override;
    // By the browser's case tables (String.prototype.toLowerCase).
    std::string lowerCase(const std::string& text) const override;
};
