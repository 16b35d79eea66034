#include "toolkit/controls/edit.h"

#include "toolkit/backend.h"

TEdit::TEdit(TComponent* owner) : TControl(owner, backend().createEdit())
{
    publish("text", &TEdit::text, &TEdit::setText);
}

std::string TEdit::text() const
{
    return peerAs<EditPeer>().text();
}

void TEdit::setText(std::string text)
{
    peerAs<EditPeer>().setText(std::move(text));
}
