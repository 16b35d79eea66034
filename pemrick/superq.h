#pragma once

// TForm1Design is made from superq.window when the program is built: see
// build/pemrick/generated/pemrick/superq.window.h (toolkit_window_class in
// toolkit/CMakeLists.txt).
#include "pemrick/superq.window.h"

// The editor's window: one value set, an input field for integers, and the
// buttons that add them to the set ("add"), combine the set with them by
// pairwise sums ("plus"), sort and clear the set, and the check box that
// switches its uniqueness. The window always shows the number of values and
// the values themselves. Its controls and the value set are declared in
// superq.window and are fields of TForm1Design.
class TForm1 : public TForm1Design {
public:
    explicit TForm1(TComponent* owner) : TForm1Design(owner) {}

    // Shows the set: its count in Edit3, its text form in Edit2, and its
    // uniqueness in the check box.
    void zeigs();

protected:
    void FormShow() override;
    void Button1Click() override;
    void Button2Click() override;
    void Button3Click() override;
    void Button4Click() override;
    void CheckBox1Click() override;
};
