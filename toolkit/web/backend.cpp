#include "toolkit/web/backend.h"

#include "toolkit/web/dom.h"

// Each kind's create method stands in its peer's file (buttonpeer.cpp...).

void WebBackend::showErrorBox(const std::string& caption, const std::string& message)
{
    dom::showErrorBox(caption, message);
}

void WebBackend::run(FormPeer& mainWindow)
{
    mainWindow.show();
}

std::string WebBackend::executablePath() const
{
    return dom::pageFileName();
}

std::string WebBackend::lowerCase(const std::string& text) const
{
    return dom::lowerCase(text);
}
