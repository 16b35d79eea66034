/*
 * A multi-line text field over Qt's plain text editor. The editor itself holds the text, while the
 * scroll bar setting is kept here by name. Both are published through the same setters that code
 * calls.
 */
#include "toolkit/memo.h"

#include <QPlainTextEdit>

#include "core/errors.h"

TMemo::TMemo(TComponent* owner) : TControl(owner, new QPlainTextEdit)
{
    edit_ = static_cast<QPlainTextEdit*>(widget());
    // Tab moves on to the next control instead of entering a tab character.
    edit_->setTabChangesFocus(true);
    // Brings the stored name, the bars and the wrapping into agreement from the start.
    setScrollBars("none");
    publishString("text", [this] { return text(); },
                  [this](const std::string& v) { setText(v); });
    publishIdentifier("scrollBars", [this] { return scrollBars_; },
                      [this](const std::string& v) { setScrollBars(v); });
}

std::string TMemo::text() const
{
    return edit_->toPlainText().toStdString();
}

void TMemo::setText(const std::string& text)
{
    edit_->setPlainText(QString::fromStdString(text));
}

void TMemo::setScrollBars(const std::string& which)
{
    const bool horizontal = which == "horizontal" || which == "both";
    const bool vertical = which == "vertical" || which == "both";
    // Refused before anything is changed, so the former setting stays whole.
    if (!horizontal && !vertical && which != "none")
        throw DescriptionError("Ungültiger Wert für die Eigenschaft scrollBars: " + which);
    scrollBars_ = which;
    edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Lines may run past the edge only where a bar can reach them.
    edit_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}
