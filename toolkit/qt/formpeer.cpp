#include <QApplication>
#include <QPalette>
#include <QShowEvent>

#include "toolkit/qt/accessiblerole.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/widgetpeer.h"
#include "toolkit/qt/windowframe.h"

namespace {

// The window's widget tells its peer when it is shown and when the window
// manager has put its frame around it.
class FormWidget : public QWidget {
public:
    FormWidget() : frame(this) { setAccessibleRole(this, QAccessible::Window); }

    std::function<void()> shown;
    WindowFrame frame;

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (shown)
            shown();
        frame.fitOuterSize();
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move)
            frame.fitOuterSize();
        return QWidget::event(event);
    }
};

class QtFormPeer : public WidgetPeer<FormPeer, FormWidget> {
public:
    QtFormPeer() : WidgetPeer(new FormWidget)
    {
        view()->setAttribute(Qt::WA_DeleteOnClose, false);
        view()->shown = [this] {
            if (shown)
                shown();
        };
    }

    void setCaption(const std::string& caption) override
    {
        view()->setWindowTitle(QString::fromStdString(caption));
    }
    void setBounds(const Bounds& b) override { view()->frame.setOuterBounds(b.left, b.top, b.width, b.height); }
    // Handed the focus back by a control, the window takes it for no
    // particular reason, as Qt's own windows do.
    void focus() override { view()->setFocus(Qt::OtherFocusReason); }

    void setColor(WindowColor color) override
    {
        const QPalette colors = QApplication::palette();
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Window, color == WindowColor::window ? colors.color(QPalette::Base)
                                                                        : colors.color(QPalette::Button));
        view()->setPalette(palette);
    }
    void setFont(const WindowFont& font) override { view()->setFont(displayFont(font)); }
    void show() override { view()->show(); }
    bool hasFocusedControl() const override { return view()->focusWidget() != nullptr; }
    // Qt itself skips what takes no input.
    void setTabSequence(const std::vector<TabStop>& sequence) override
    {
        for (std::size_t i = 1; i < sequence.size(); ++i)
            QWidget::setTabOrder(dynamic_cast<WidgetHolder*>(sequence[i - 1].peer)->widget(),
                                 dynamic_cast<WidgetHolder*>(sequence[i].peer)->widget());
    }
};

} // namespace

std::unique_ptr<FormPeer> QtBackend::createForm()
{
    return std::make_unique<QtFormPeer>();
}
