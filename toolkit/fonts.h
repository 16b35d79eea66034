#pragma once

#include <string>

// The font family that stands in for a family a description names. Where the
// named family is installed it is used as it is; "MS Sans Serif", the
// windows' classic dialog font, is not found on Linux and is replaced by the
// installed family whose letter widths come closest, so that captions keep
// the proportions the layout was made for.
std::string displayFontFamily(const std::string& family);

// The family that replaces "MS Sans Serif".
const char* classicDialogFontStandIn();
