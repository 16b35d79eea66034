/*
 * Creates the panel on the peer that the backend supplies.
 */
#include "toolkit/controls/panel.h"

#include "toolkit/backend.h"

TPanel::TPanel(TComponent* owner) : TCaptionedControl(owner, backend().createPanel()) {}
