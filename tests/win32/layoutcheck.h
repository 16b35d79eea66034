#pragma once

#include <string>

#include "tests/win32/windowdriver.h"

// Checks, as GoogleTest expectations, that the program's window is laid out
// as its description says at the screen's DPI: the client area (the
// described outer size less the classic frame, describedClient) and every
// control's place and size scaled from 96 dpi by the screen's DPI, each
// inside its parent; a label at least its scaled size; every button's, check
// box's and label's caption drawn whole inside it, in a font of the scaled
// height (the ink of the label named sizeLabel, drawn 10 pixels high at 96
// dpi, measured on the screen). Where TP_WINE_DPI is set, the screen has
// that DPI.
void expectLaidOutAtScreenDpi(const ProgramWindow& window, const std::string& descriptionPath, SIZE describedClient,
                              const std::string& sizeLabel);
