/*
 * Measures a loaded window's captions and control positions through the real Qt widgets, so that
 * the results follow the font and style in use. measureCaptions compares the width of each text
 * with the room its control offers, and overlappingControls compares rectangles. labelGeometry
 * works out the rectangle to expect for a label. The window must run on the Qt backend, since
 * everything goes through widgetOf.
 */
#include "tests/toolkit/support/captionfit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "toolkit/controls/button.h"
#include "toolkit/controls/checkbox.h"
#include "toolkit/controls/label.h"
#include "toolkit/form.h"
#include "toolkit/qt/widgetof.h"

namespace {

int textWidth(const QWidget* w, const std::string& text)
{
    return w->fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

// Asks the style for the contents rectangle, as the room inside the frame depends on the style.
// The option is filled by hand because the button's own initStyleOption is protected.
int buttonRoom(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // A style may reserve extra space around an auto-default button, which leaves less for the
    // text.
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

int checkBoxRoom(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
}

} // namespace

std::vector<CaptionFit> measureCaptions(const TForm& form)
{
    std::vector<CaptionFit> fits;
    for (TComponent* c : form.components()) {
        // The static casts below rely on the Qt backend making a QPushButton for TButton and a
        // QCheckBox for TCheckBox. Other components are passed over.
        if (auto* label = dynamic_cast<TLabel*>(c))
            fits.push_back({label->name(), label->caption(),
                            textWidth(widgetOf(*label), label->caption()), label->width()});
        else if (auto* button = dynamic_cast<TButton*>(c))
            fits.push_back({button->name(), button->caption(),
                            textWidth(widgetOf(*button), button->caption()),
                            buttonRoom(static_cast<QPushButton*>(widgetOf(*button)))});
        else if (auto* box = dynamic_cast<TCheckBox*>(c))
            fits.push_back({box->name(), box->caption(), textWidth(widgetOf(*box), box->caption()),
                            checkBoxRoom(static_cast<QCheckBox*>(widgetOf(*box)))});
    }
    return fits;
}

std::vector<std::string> overlappingControls(const TForm& form)
{
    std::vector<TControl*> controls;
    for (TComponent* c : form.components())
        if (auto* control = dynamic_cast<TControl*>(c))
            controls.push_back(control);
    std::vector<std::string> overlaps;
    // Starting j after i takes each pair once and no control with itself. Geometry is relative to
    // the parent widget, so only siblings can be compared. Rectangles that merely touch do not
    // intersect.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentControl() == controls[j]->parentControl() &&
                widgetOf(*controls[i])->geometry().intersects(widgetOf(*controls[j])->geometry()))
                overlaps.push_back(controls[i]->name() + "/" + controls[j]->name());
    return overlaps;
}

QRect labelGeometry(const TLabel& label, const QRect& stated)
{
    const QFontMetrics metrics = widgetOf(label)->fontMetrics();
    const QSize needed(metrics.horizontalAdvance(QString::fromStdString(label.caption())), metrics.height());
    // Each dimension grows on its own and never shrinks: 20 by 13 stated and 30 by 12 needed gives
    // 30 by 13.
    return QRect(stated.topLeft(), stated.size().expandedTo(needed));
}
