#pragma once

#include <string>
#include <vector>

#include <QRect>

class TForm;
class TLabel;

// How a caption fits its control with the font the window really uses.
struct CaptionFit {
    std::string control;
    std::string caption;
    int needed = 0;    // pixels the caption's text takes
    int available = 0; // pixels the control offers its text
    bool fits() const { return needed <= available; }
};

// Measures every caption of a window's labels, buttons and check boxes: a
// label against its own width (it sizes itself, so it must have grown), a
// button against the room inside its frame, a check box against the room
// beside its box. The window tests check every layout with it.
std::vector<CaptionFit> measureCaptions(const TForm& form);

// The pairs of controls on the same parent whose rectangles overlap, as
// "Label1/Edit3"; a label that grew into its neighbour shows up here.
std::vector<std::string> overlappingControls(const TForm& form);

// Where a label stands: at its stated place with its stated size, grown where
// its caption needs more room in the font the window uses.
QRect labelGeometry(const TLabel& label, const QRect& stated);
