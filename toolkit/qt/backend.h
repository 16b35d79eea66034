#pragma once

#include "toolkit/backend.h"

// The desktop backend: Qt 6 Widgets peers, Qt's event loop, the error box as
// a QMessageBox. setUpToolkit (application.h) installs it.
class QtBackend : public Backend {
public:
    // Each in the kind's own peer file (buttonpeer.cpp...).
    std::unique_ptr<FormPeer> createForm() override;
    TOOLKIT_CONTROL_KINDS(TOOLKIT_OVERRIDE_PEER_MAKER)

    void showErrorBox(const std::string& caption, const std::string& message) override;
    void run(FormPeer& mainWindow) override;
    std::string executablePath() const override;
    std::string lowerCase(const std::string& text) const override;
};
