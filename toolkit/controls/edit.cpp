/*
 * Keeps the field's text in text_, which both setText() and the user's typing update, so reading
 * it never asks the peer.
 */
#include "toolkit/controls/edit.h"

#include "toolkit/backend.h"

TEdit::TEdit(TComponent* owner) : TControl(owner, backend().createEdit())
{
    publish("text", &TEdit::text, &TEdit::setText);
    peerAs<EditPeer>().edited = [this](const std::string& text) { text_ = text; };
}

void TEdit::setText(std::string text)
{
    text_ = std::move(text);
    peerAs<EditPeer>().setText(text_);
}
