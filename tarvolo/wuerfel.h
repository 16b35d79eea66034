#pragma once

#include "superposition/superposition.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"

// The dice window: three dice with the faces 1 to 6 and Wurf, every sum of
// their faces, one entry per combination. "Ein Wurf" draws one sum; "Wirf die
// Anzahl" draws as many as Anzahl says and shows how often each sum came up
// and their mean. Built from wuerfel.window.
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

    TSuperPosition* SuperPosition1;
    TSuperPosition* SuperPosition2;
    TSuperPosition* SuperPosition3;
    TSuperPosition* Wurf;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TEdit* w1;
    TEdit* w2;
    TEdit* w3;
    TLabel* Label6;
    TMemo* alle;
    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit2;
    TEdit* Edit3;
    TButton* Button2;
    TListBox* ListBox1;
    TPanel* Panel2;
    TButton* Button1;
    TEdit* Edit1;

    // Shows the three dice in w1 to w3 and every combination in alle.
    void zeigs();

    void FormShow();
    void Button1Click();
    void Button2Click();
};
