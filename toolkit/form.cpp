#include "toolkit/form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>

#include "toolkit/accessiblerole.h"
#include "toolkit/fonts.h"
#include "toolkit/formloader.h"

// The window's widget tells its form when it is first shown and when the
// window manager has put its frame around it.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : form_(form) { setAccessibleRole(this, QAccessible::Window); }

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        form_->firstShow();
        form_->fitOuterSize();
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move)
            form_->fitOuterSize();
        return QWidget::event(event);
    }

private:
    TForm* form_;
};

namespace {

QColor namedColor(const std::string& name)
{
    const QPalette palette = QApplication::palette();
    if (name == "clBtnFace")
        return palette.color(QPalette::Button);
    if (name == "clWindow")
        return palette.color(QPalette::Base);
    throw DescriptionError("Unbekannte Farbe " + name);
}

} // namespace

TForm::TForm(TComponent* owner) : TControl(owner, new FormWidget(this))
{
    form_ = static_cast<FormWidget*>(widget());
    form_->setAttribute(Qt::WA_DeleteOnClose, false);
    publishEvent("OnShow");
    publishString("caption", [this] { return caption(); },
                  [this](const std::string& v) { setCaption(v); });
    publishIdentifier("color", [this] { return color_; },
                      [this](const std::string& v) {
                          QPalette palette = form_->palette();
                          palette.setColor(QPalette::Window, namedColor(v));
                          form_->setPalette(palette);
                          color_ = v;
                      });
    publishString("fontName", [this] { return fontName_; },
                  [this](const std::string& v) {
                      fontName_ = v;
                      form_->setFont(displayFont(fontName_, fontHeight_));
                  });
    publishInt("fontHeight", [this] { return fontHeight_; },
               [this](std::int64_t v) {
                   fontHeight_ = int(v);
                   form_->setFont(displayFont(fontName_, fontHeight_));
               });
    form_->setFont(displayFont(fontName_, fontHeight_));
}

TForm::~TForm() = default;

std::string TForm::caption() const
{
    return form_->windowTitle().toStdString();
}

void TForm::setCaption(const std::string& caption)
{
    form_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::setBounds(int left, int top, int width, int height)
{
    outerWidth_ = width;
    outerHeight_ = height;
    appliedFrame_ = QSize(-1, -1);
    form_->move(left, top);
    fitOuterSize();
}

void TForm::fitOuterSize()
{
    // The frame's size is known only once the window manager has framed the
    // window; until then the whole outer size goes to the client area. Once a
    // frame has been allowed for, the size is the user's and the window
    // manager's: maximising, restoring, moving and minimising change frames,
    // and none of them may bring the described size back.
    const bool framed = appliedFrame_.isValid() && !appliedFrame_.isNull();
    if (outerWidth_ <= 0 || framed || form_->windowState() != Qt::WindowNoState)
        return;
    const QSize frame = form_->frameGeometry().size() - form_->size();
    if (frame == appliedFrame_)
        return;
    appliedFrame_ = frame;
    form_->resize(std::max(1, outerWidth_ - frame.width()),
                  std::max(1, outerHeight_ - frame.height()));
}

void TForm::show()
{
    form_->show();
}

void TForm::firstShow()
{
    if (shown_)
        return;
    shown_ = true;
    fire("OnShow");
    if (!form_->focusWidget())
        for (TControl* c : tabSequence())
            if (c->widget()->isEnabled() && !c->widget()->isHidden()) {
                c->widget()->setFocus(Qt::ActiveWindowFocusReason);
                break;
            }
}

std::vector<TControl*> TForm::tabSequence() const
{
    // Each parent's controls sorted by tab order (creation order among
    // equals), a container's own controls following in its place.
    std::vector<TControl*> controls;
    for (TComponent* c : components())
        if (auto* control = dynamic_cast<TControl*>(c))
            controls.push_back(control);
    std::vector<TControl*> sequence;
    std::function<void(const TControl*)> walk = [&](const TControl* parent) {
        std::vector<TControl*> children;
        for (TControl* c : controls)
            if (c->parentControl() == parent)
                children.push_back(c);
        std::stable_sort(children.begin(), children.end(),
                         [](TControl* a, TControl* b) { return a->tabOrder() < b->tabOrder(); });
        for (TControl* c : children) {
            if (c->widget()->focusPolicy() & Qt::TabFocus)
                sequence.push_back(c);
            if (c->containerWidget())
                walk(c);
        }
    };
    walk(this);
    return sequence;
}

void TForm::updateTabOrder()
{
    const std::vector<TControl*> sequence = tabSequence();
    for (std::size_t i = 1; i < sequence.size(); ++i)
        QWidget::setTabOrder(sequence[i - 1]->widget(), sequence[i]->widget());
}

void TForm::loadDescription(std::string_view description, std::string_view windowKind,
                            const HandlerTable& handlers)
{
    loadForm(*this, description, windowKind, handlers);
}
