#pragma once

#include "superposition/superposition.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

// The editor's window: one value set, an input field for integers, and the
// buttons that add them to the set ("add"), combine the set with them by
// pairwise sums ("plus"), sort and clear the set, and the check box that
// switches its uniqueness. The window always shows the number of values and
// the values themselves. Built from superq.window.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TEdit* Edit1;
    TButton* Button1;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit2;
    TEdit* Edit3;
    TButton* Button3;
    TButton* Button2;
    TButton* Button4;
    TSuperPosition* SuperPosition1;
    TCheckBox* CheckBox1;
    TLabel* Label3;

    // Shows the set: its count in Edit3, its text form in Edit2, and its
    // uniqueness in the check box.
    void zeigs();

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void CheckBox1Click();
};
