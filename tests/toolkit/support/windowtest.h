#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <gtest/gtest.h>

#include "core/component.h"
#include "toolkit/qt/widgetof.h"

class QWidget;
class TControl;

// What a window test read from an error box before closing it.
struct SeenBox {
    std::string caption;
    std::string text;
    Qt::TextFormat textFormat = Qt::AutoText; // how the box reads its text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    int buttonCount = 0;
    bool okButton = false;
    // The box with its frame, its OK button and the screen's work area, in
    // the screen's coordinates.
    QRect frame;
    QRect okBounds;
    QRect workArea;
};

// Runs the action (a click, a key press); whenever a message box becomes the
// active modal widget meanwhile, reads it and closes it with a real click on
// its OK button, the way a user would. Answers the boxes seen, in order.
// whileOpen, if given, runs while each box is open, before it is closed.
std::vector<SeenBox> runAndCloseBoxes(const std::function<void()>& action,
                                      const std::function<void()>& whileOpen = {});

// As above, for an action that must show exactly one box.
std::optional<SeenBox> runExpectingOneBox(const std::function<void()>& action);

// Shows a top-level widget and waits until it is the active window.
bool showAndActivate(QWidget* window);

// Clicks a control with the left mouse button, as a user does.
void click(TControl* control);

// Replaces the text of an edit field the way a user does: a click into it,
// Ctrl+A, Delete, then the text key by key.
void typeInto(TControl* edit, const std::string& text);

// A fixture that makes a window unit's window, as its program does, and shows
// it before each test; form is the window.
template <typename Form>
class ShownWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new Form(&owner);
        ASSERT_TRUE(showAndActivate(widgetOf(*form)));
    }

    TComponent owner{nullptr};
    Form* form = nullptr;
};

// The test programs' main: a QApplication on Qt's offscreen platform (unless
// another platform is asked for), the toolkit set up, then every test.
int runWindowTests(int argc, char** argv);
