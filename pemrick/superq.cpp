#include "pemrick/superq.h"

#include "superposition/textrules.h"

extern const std::string_view superqDescription;

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    loadDescription(superqDescription, "TForm1",
                    {
                        {"FormShow", [this] { FormShow(); }},
                        {"Button1Click", [this] { Button1Click(); }},
                        {"Button2Click", [this] { Button2Click(); }},
                        {"Button3Click", [this] { Button3Click(); }},
                        {"Button4Click", [this] { Button4Click(); }},
                        {"CheckBox1Click", [this] { CheckBox1Click(); }},
                    });
    Edit1 = &component<TEdit>("Edit1");
    Button1 = &component<TButton>("Button1");
    Label1 = &component<TLabel>("Label1");
    Label2 = &component<TLabel>("Label2");
    Edit2 = &component<TEdit>("Edit2");
    Edit3 = &component<TEdit>("Edit3");
    Button3 = &component<TButton>("Button3");
    Button2 = &component<TButton>("Button2");
    Button4 = &component<TButton>("Button4");
    SuperPosition1 = &component<TSuperPosition>("SuperPosition1");
    CheckBox1 = &component<TCheckBox>("CheckBox1");
    Label3 = &component<TLabel>("Label3");
}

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
