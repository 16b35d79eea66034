/*
 * Draws a label that sizes itself and lends its caption to the control it names. The described
 * size is kept apart from the widget's real size, which is worked out anew when caption, bounds or
 * font change.
 */
#include <QEvent>
#include <QLabel>

#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

// Keeps its described size, grown wherever its text would be clipped, when
// the text or the font changes.
class AutoSizeLabel : public QLabel {
public:
    // Measures the caption as a single line in the current font.
    QSize fitted() const { return {fontMetrics().horizontalAdvance(text()), fontMetrics().height()}; }
    // Starts from the described size, not the current one, so a shorter caption lets the label
    // shrink again. Described as 50 by 13 with text of 70 by 15, it becomes 70 by 15.
    void fit() { resize(described.expandedTo(fitted())); }
    QSize described{0, 0};

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fit();
    }
};

class QtLabelPeer : public WidgetPeer<LabelPeer, AutoSizeLabel> {
public:
    QtLabelPeer() : WidgetPeer(new AutoSizeLabel)
    {
        view()->resize(0, 0); // no size until the description gives one
        view()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view()->setTextFormat(Qt::PlainText);
        view()->setFocusPolicy(Qt::NoFocus);
    }
    void setCaption(const std::string& caption) override
    {
        view()->setText(QString::fromStdString(caption));
        view()->fit();
        // The control was given the earlier text as its name, so a new caption must be handed on.
        if (buddy_)
            buddy_->setAccessibleName(view()->text());
    }
    void setBounds(const Bounds& b) override
    {
        // Stored before fit(), which reads it.
        view()->described = QSize(b.width, b.height);
        view()->move(b.left, b.top);
        view()->fit();
    }
    void setFocusControl(ControlPeer& control) override
    {
        // The reference cast throws for a peer that is no WidgetHolder.
        buddy_ = dynamic_cast<WidgetHolder&>(control).widget();
        view()->setBuddy(buddy_);
        buddy_->setAccessibleName(view()->text());
    }

    Extent fittedSize() const override
    {
        const QSize size = view()->fitted();
        return {size.width(), size.height()};
    }

private:
    QWidget* buddy_ = nullptr;
};

} // namespace

std::unique_ptr<LabelPeer> QtBackend::createLabel()
{
    return std::make_unique<QtLabelPeer>();
}
