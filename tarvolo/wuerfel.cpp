#include "tarvolo/wuerfel.h"

#include "core/numbers/numberformat.h"
#include "superposition/random.h"
#include "superposition/textrules.h"
#include "tarvolo/batchthrow.h"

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
