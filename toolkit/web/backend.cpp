#include "toolkit/web/backend.h"

#include "toolkit/web/dom.h"
#include "toolkit/web/peerfactories.h"

std::unique_ptr<FormPeer> WebBackend::createForm() { return createWebFormPeer(); }
std::unique_ptr<ButtonPeer> WebBackend::createButton() { return createWebButtonPeer(); }
std::unique_ptr<CheckBoxPeer> WebBackend::createCheckBox() { return createWebCheckBoxPeer(); }
std::unique_ptr<EditPeer> WebBackend::createEdit() { return createWebEditPeer(); }
std::unique_ptr<LabelPeer> WebBackend::createLabel() { return createWebLabelPeer(); }
std::unique_ptr<ListBoxPeer> WebBackend::createListBox() { return createWebListBoxPeer(); }
std::unique_ptr<MemoPeer> WebBackend::createMemo() { return createWebMemoPeer(); }
std::unique_ptr<PanelPeer> WebBackend::createPanel() { return createWebPanelPeer(); }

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
