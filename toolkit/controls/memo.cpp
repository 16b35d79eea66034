/*
 * Keeps the memo's text and scroll bar word in step with the backend's peer: the setters store a
 * value and pass it on, and the edited callback brings the peer's text back into text_.
 */
#include "toolkit/controls/memo.h"

#include "core/errors.h"
#include "toolkit/backend.h"

TMemo::TMemo(TComponent* owner) : TControl(owner, backend().createMemo())
{
    setScrollBars("none");
    publish("text", &TMemo::text, &TMemo::setText);
    publishWord("scrollBars", &TMemo::scrollBars, &TMemo::setScrollBars);
    peerAs<MemoPeer>().edited = [this](const std::string& text) { text_ = text; };
}

void TMemo::setText(const std::string& text)
{
    text_ = text;
    peerAs<MemoPeer>().setText(text);
}

void TMemo::setScrollBars(const std::string& which)
{
    const bool horizontal = which == "horizontal" || which == "both";
    const bool vertical = which == "vertical" || which == "both";
    // Checked before anything is stored, so an unknown word leaves the field and the peer as they
    // were.
    if (!horizontal && !vertical && which != "none")
        throw DescriptionError("Ungültiger Wert für die Eigenschaft scrollBars: " + which);
    scrollBars_ = which;
    peerAs<MemoPeer>().setScrollBars(horizontal, vertical);
}
