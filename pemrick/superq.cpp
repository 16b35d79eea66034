#include "pemrick/superq.h"

#include <string>
#include <utility>

#include "superposition/textrules.h"

// The text form is made before any field changes: where there is no room for
// it, the error box finds every field as it was.
void TForm1::zeigs()
{
    std::string values = SuperPosition1->valuesAsString();
    Edit3->setText(writeInt32(SuperPosition1->count()));
    Edit2->setText(std::move(values));
    CheckBox1->setChecked(SuperPosition1->eindeutig());
}

void TForm1::FormShow()
{
    zeigs();
}

// "add": a bad token stops here before zeigs, so the fields keep showing the
// state before the click and the input keeps its text.
void TForm1::Button1Click()
{
    SuperPosition1->addValues(Edit1->text());
    zeigs();
    Edit1->setText("");
}

void TForm1::Button4Click()
{
    SuperPosition1->plusValues(Edit1->text());
    Edit1->setText("");
    zeigs();
}

void TForm1::Button3Click()
{
    SuperPosition1->sort();
    zeigs();
}

void TForm1::Button2Click()
{
    SuperPosition1->clear();
    zeigs();
}

void TForm1::CheckBox1Click()
{
    SuperPosition1->setEindeutig(CheckBox1->checked());
    zeigs();
}
