#pragma once

#include <string>
#include <vector>

// The C++ face of the page's scripts (page.js, elements.js, keys.js,
// errorbox.js): each function is one call into them, on one page element
// named by the handle that createElement gave it. Texts go both ways as
// UTF-8.
namespace dom {

// What the page reports to a peer (toolkitPage.CLICKED, .TOGGLED, .EDITED,
// and to a window .TAB and .BACK_TAB for the Tab key and Shift+Tab).
enum class Event { clicked = 0, toggled = 1, edited = 2, tab = 3, backTab = 4 };

// Makes the element of a control kind: "form", "button", "checkbox", "edit",
// "label", "listbox", "memo", "panel".
int createElement(const char* kind);
void removeElement(int handle);

void setId(int handle, const std::string& id);
void appendTo(int handle, int parent);
void setBounds(int handle, int left, int top, int width, int height);
// A label's bounds: its least size, which its text may grow.
void setLabelBounds(int handle, int left, int top, int width, int height);
// The element's size as the page lays it out.
int width(int handle);
int height(int handle);
void setEnabled(int handle, bool on);
void setVisible(int handle, bool on);
bool hasFocus(int handle);
void focus(int handle);
// Selects the whole text of a field.
void selectAll(int handle);
void setAttribute(int handle, const char* name, const std::string& value);

void setCaption(int handle, const std::string& caption);
void setChecked(int handle, bool on);
bool checked(int handle);
std::string value(int handle);
void setValue(int handle, const std::string& value);
void setLabelTarget(int label, int control);

void clearRows(int list);
void addRow(int list, const std::string& text);
void setRowHeight(int list, int height);

void setScrollBars(int memo, bool horizontal, bool vertical);

// The window's background: white (WindowColor::window) or the buttons' grey.
void setWindowColor(int form, bool white);
// The classic dialog font draws with the page's own stand-in; family is
// then not used.
void setWindowFont(int form, const std::string& family, int pixels, bool classic);
// The controls that the Tab key reaches, in the model's order.
void setTabSequence(int form, const std::vector<int>& handles);
bool holdsFocus(int form);
void showWindow(int form);

// The classic window frame that the page draws around every window.
void setFrame(int border, int titleBar);
void showErrorBox(const std::string& caption, const std::string& message);
void setPageTitle(const std::string& title);
std::string pageFileName();
std::string lowerCase(const std::string& text);
std::string decimalSeparator();

} // namespace dom
