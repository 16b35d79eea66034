#include "pemrick/superq.h"

#include "superposition/textrules.h"

void TForm1::zeigs()
{
    Edit3->setText(writeInt32(SuperPosition1->count()));
    Edit2->setText(SuperPosition1->valuesAsString());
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
