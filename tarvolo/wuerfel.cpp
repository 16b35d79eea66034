#include "tarvolo/wuerfel.h"

#include "superposition/random.h"
#include "superposition/textrules.h"
#include "tarvolo/batchthrow.h"
#include "core/numbers/numberformat.h"
#include "toolkit/decimalseparator.h"

extern const std::string_view wuerfelDescription;

TForm2::TForm2(TComponent* owner) : TForm(owner)
{
    loadDescription(wuerfelDescription, "TForm2",
                    {
                        {"FormShow", [this] { FormShow(); }},
                        {"Button1Click", [this] { Button1Click(); }},
                        {"Button2Click", [this] { Button2Click(); }},
                    });
    SuperPosition1 = &component<TSuperPosition>("SuperPosition1");
    SuperPosition2 = &component<TSuperPosition>("SuperPosition2");
    SuperPosition3 = &component<TSuperPosition>("SuperPosition3");
    Wurf = &component<TSuperPosition>("Wurf");
    Label3 = &component<TLabel>("Label3");
    Label4 = &component<TLabel>("Label4");
    Label5 = &component<TLabel>("Label5");
    w1 = &component<TEdit>("w1");
    w2 = &component<TEdit>("w2");
    w3 = &component<TEdit>("w3");
    Label6 = &component<TLabel>("Label6");
    alle = &component<TMemo>("alle");
    Panel1 = &component<TPanel>("Panel1");
    Label1 = &component<TLabel>("Label1");
    Label2 = &component<TLabel>("Label2");
    Edit2 = &component<TEdit>("Edit2");
    Edit3 = &component<TEdit>("Edit3");
    Button2 = &component<TButton>("Button2");
    ListBox1 = &component<TListBox>("ListBox1");
    Panel2 = &component<TPanel>("Panel2");
    Button1 = &component<TButton>("Button1");
    Edit1 = &component<TEdit>("Edit1");
}

void TForm2::zeigs()
{
    w1->setText(SuperPosition1->valuesAsString());
    w2->setText(SuperPosition2->valuesAsString());
    w3->setText(SuperPosition3->valuesAsString());
    alle->setText(Wurf->valuesAsString());
}

// Wurf is extended, not emptied first: the window is shown only once.
void TForm2::FormShow()
{
    seedFromClock();
    Wurf->addAll(*SuperPosition1);
    Wurf->plus(*SuperPosition2);
    Wurf->plus(*SuperPosition3);
    zeigs();
}

void TForm2::Button1Click()
{
    Edit1->setText(writeInt32(Wurf->randomValue()));
}

namespace {

// Enables a button again when the handler ends, also when it ends by an error.
class EnableOnExit {
public:
    explicit EnableOnExit(TButton* button) : button_(button) {}
    ~EnableOnExit() { button_->setEnabled(true); }
    EnableOnExit(const EnableOnExit&) = delete;
    EnableOnExit& operator=(const EnableOnExit&) = delete;

private:
    TButton* button_;
};

} // namespace

// Throws the dice as often as Anzahl says. A text that is no integer stops
// before anything is drawn; a count of 0 leaves the histogram of zeros and
// stops at the mean, 0 / 0. Either way the button is usable again.
void TForm2::Button2Click()
{
    Button2->setEnabled(false);
    const EnableOnExit enableAgain(Button2);
    const std::int32_t n = readInt32(Edit2->text());
    const ThrowTally tally = throwBatch(*Wurf, n);
    ListBox1->clear();
    for (const std::string& line : histogramLines(tally))
        ListBox1->addItem(line);
    Edit3->setText(formatGeneral(meanOf(tally, n), decimalSeparator()));
}
