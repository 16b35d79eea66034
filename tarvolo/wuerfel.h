#pragma once

// TForm2Design is made from wuerfel.window when the program is built: see
// build/tarvolo/generated/tarvolo/wuerfel.window.h (toolkit_window_class in
// toolkit/CMakeLists.txt).
#include "tarvolo/wuerfel.window.h"

// The dice window: three dice with the faces 1 to 6 and Wurf, every sum of
// their faces, one entry per combination. "Ein Wurf" draws one sum; "Wirf die
// Anzahl" draws as many as Anzahl says and shows how often each sum came up
// and their mean. Its controls and value sets are declared in wuerfel.window
// and are fields of TForm2Design.
class TForm2 : public TForm2Design {
public:
    explicit TForm2(TComponent* owner) : TForm2Design(owner) {}

    // Shows the three dice in w1 to w3 and every combination in alle.
    void zeigs();

protected:
    void FormShow() override;
    void Button1Click() override;
    void Button2Click() override;
};
