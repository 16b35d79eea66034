#pragma once

#include "toolkit/control.h"

// What draws the kind: its peer, one per backend.
class PanelPeer : public CaptionPeer {};

// A panel: a raised bevel around controls that sit on it. Its caption, if
// any, is drawn in its middle. It takes no keyboard focus itself.
class TPanel : public TCaptionedControl {
public:
    explicit TPanel(TComponent* owner);

    bool holdsControls() const override { return true; }
    bool takesFocus() const override { return false; }
};
