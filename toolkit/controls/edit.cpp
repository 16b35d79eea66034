#include "toolkit/controls/edit.h"

#include "toolkit/backend.h"
#include "toolkit/textbeginning.h"

TEdit::TEdit(TComponent* owner) : TControl(owner, backend().createEdit())
{
    publish("text", &TEdit::text, &TEdit::setText);
    peerAs<EditPeer>().edited = [this](const std::string& text) { text_ = text; };
}

// The peer goes before the text it may refer to.
TEdit::~TEdit()
{
    endPeer();
}

// The peer is handed the model's own string, which a peer that shows the
// whole text draws from. A text that the peer cannot take (it throws) leaves
// the field's text as it was, in the model as on the screen.
void TEdit::setText(std::string text)
{
    text_.swap(text);
    try {
        showText(text_);
    } catch (...) {
        text_.swap(text);
        throw;
    }
}

void TEdit::focusByTab()
{
    TControl::focusByTab();
    peerAs<EditPeer>().selectAll();
}

void TEdit::enabledChanged()
{
    if (!peerAs<EditPeer>().showsWholeText())
        showText(text_);
}

void TEdit::showText(const std::string& text)
{
    auto& peer = peerAs<EditPeer>();
    if (enabled() || peer.showsWholeText())
        peer.setText(text);
    else
        peer.setText(std::string(textBeginning(text)));
}
