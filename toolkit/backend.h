#pragma once

#include <memory>
#include <string>

#include "toolkit/controlkinds.h"
#include "toolkit/peers.h"

// A backend draws the toolkit's windows on one platform: Qt Widgets on the
// desktop (toolkit/qt/), page elements in a browser. It makes a peer for each
// control kind and offers the few services of the platform that the model
// needs. Exactly one backend is installed in a program, before the first
// window is built.
// Each kind's peer interface stands beside its model class
// (toolkit/controls/<kind>.h); a backend's peer file includes it.
#define TOOLKIT_DECLARE_PEER_INTERFACE(Kind) class Kind##Peer;
TOOLKIT_CONTROL_KINDS(TOOLKIT_DECLARE_PEER_INTERFACE)
#undef TOOLKIT_DECLARE_PEER_INTERFACE

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::unique_ptr<FormPeer> createForm() = 0;
    // A maker for each control kind, create<Kind>, in that kind's peer file.
    TOOLKIT_CONTROL_KINDS(TOOLKIT_DECLARE_PEER_MAKER)

    // Shows the error box: the caption, the message as it stands (never read
    // as markup), the stop icon and one OK button, modal to the program. A
    // backend that can wait (Qt) returns when the user has confirmed; one
    // that cannot (a browser page) may return at once and leave the box open.
    // The toolkit relies on neither.
    virtual void showErrorBox(const std::string& caption, const std::string& message) = 0;

    // Shows the main window and runs the event loop until it is closed. A
    // backend whose platform runs the loop itself (a browser page) shows the
    // window and returns.
    virtual void run(FormPeer& mainWindow) = 0;

    // The path of the program's executable, from which its title is made.
    virtual std::string executablePath() const = 0;

    // The text in lower case, by the platform's own case tables. This
    // fallback knows the Latin, Greek and Cyrillic alphabets only; a backend
    // whose platform has the full tables answers with those.
    virtual std::string lowerCase(const std::string& text) const;
};

// Installs the program's backend; the toolkit does not own it.
void installBackend(Backend* backend);
bool hasBackend();
// The installed backend. Building a window without one is a programming
// error and stops the program.
Backend& backend();
