#include "toolkit/controls/memo.h"

#include "core/errors.h"
#include "toolkit/backend.h"
#include "toolkit/namedvalue.h"

TMemo::TMemo(TComponent* owner) : TControl(owner, backend().createMemo())
{
    setScrollBars(ScrollBars::none);
    publish("text", &TMemo::text, &TMemo::setText);
    publishWord("scrollBars", &TMemo::scrollBarsName, &TMemo::setScrollBarsName);
    peerAs<MemoPeer>().edited = [this](const std::string& text) { text_ = text; };
}

void TMemo::setText(const std::string& text)
{
    text_ = text;
    peerAs<MemoPeer>().setText(text);
}

void TMemo::setScrollBars(ScrollBars bars)
{
    scrollBars_ = bars;
    peerAs<MemoPeer>().setScrollBars(bars);
}

namespace {

constexpr NamedValue<ScrollBars> namedScrollBars[] = {{"none", ScrollBars::none},
                                                      {"horizontal", ScrollBars::horizontal},
                                                      {"vertical", ScrollBars::vertical},
                                                      {"both", ScrollBars::both}};

} // namespace

std::string TMemo::scrollBarsName() const
{
    return nameOf(namedScrollBars, scrollBars_);
}

void TMemo::setScrollBarsName(const std::string& name)
{
    const ScrollBars* named = valueNamed(namedScrollBars, name);
    if (!named)
        throw DescriptionError("Ungültiger Wert für die Eigenschaft scrollBars: " + name);
    setScrollBars(*named);
}
