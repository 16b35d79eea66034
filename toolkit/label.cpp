/*
 * Wraps a QLabel that resizes itself: setCaption(), setBounds() and font changes all end in fit(),
 * which starts from the described size. loaded() resolves the name in focusControl to a control,
 * and from then on the caption also serves as that control's accessible name.
 */
#include "toolkit/label.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>

#include "core/errors.h"

namespace {

// Keeps its described size, grown wherever its text would be clipped, when
// the text or the font changes.
class AutoSizeLabel : public QLabel {
public:
    void fit()
    {
        // Takes the larger of described size and text in each direction: 40 by 13 described, with
        // text 55 wide and font height 16, gives 55 by 16.
        resize(std::max(described.width(), fontMetrics().horizontalAdvance(text())),
               std::max(described.height(), fontMetrics().height()));
    }
    // Kept apart from the actual size, so that a shorter caption can shrink the label back to it.
    QSize described{0, 0};

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fit();
    }
};

} // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, new AutoSizeLabel)
{
    label_ = static_cast<QLabel*>(widget());
    label_->resize(0, 0); // no size until the description gives one
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
    label_->setFocusPolicy(Qt::NoFocus);
    publishString("caption", [this] { return caption(); },
                  [this](const std::string& v) { setCaption(v); });
    publishIdentifier("focusControl", [this] { return focusControlName_; },
                      [this](const std::string& v) { focusControlName_ = v; });
}

std::string TLabel::caption() const
{
    return label_->text().toStdString();
}

void TLabel::setCaption(const std::string& caption)
{
    label_->setText(QString::fromStdString(caption));
    static_cast<AutoSizeLabel*>(label_)->fit();
    // Null until loaded() finds the control; loaded() passes on a caption set before that.
    if (focusControl_)
        focusControl_->widget()->setAccessibleName(label_->text());
}

void TLabel::setBounds(int left, int top, int width, int height)
{
    auto* label = static_cast<AutoSizeLabel*>(label_);
    label->described = QSize(width, height);
    label->move(left, top);
    label->fit();
}

void TLabel::loaded()
{
    if (focusControlName_.empty())
        return;
    // The control must already exist, since its name is looked up through the owner.
    focusControl_ = dynamic_cast<TControl*>(owner()->findComponent(focusControlName_));
    if (!focusControl_)
        throw DescriptionError("Steuerelement " + focusControlName_ + " für " + name() +
                               " existiert nicht");
    label_->setBuddy(focusControl_->widget());
    focusControl_->widget()->setAccessibleName(label_->text());
}
