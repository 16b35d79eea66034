#pragma once

#include <string>
#include <vector>

// The C++ face of the page's scripts (page.js, elements.js, keys.js,
// errorbox.js): each function is one call into them, on one page element
// named by its handle. Texts go both ways as UTF-8. A control kind's own
// element, its setters and its look stand in its peer's file, which makes
// the element and gets its handle from toolkitPage.add.
namespace dom {

// What the page reports to a peer (toolkitPage.CLICKED, .TOGGLED, .EDITED,
// and to a window .TAB and .BACK_TAB for the Tab key and Shift+Tab); the
// page has the codes from setEventCodes.
enum class Event { clicked, toggled, edited, tab, backTab };
void setEventCodes();

// The look of a control kind (CSS rules), added to the page once, however
// many elements of the kind there are.
void addStyle(const char* kind, const char* rules);
// The page's answer to a text handed to it (toolkitPage.textAt): 0 where it
// could not take the text whole (longer than the browser's longest string,
// or lost in the conversion). The text is then not shown, and the program's
// memory error (std::bad_alloc) says so, as when its own memory runs out.
void takenWhole(int answer);

// Makes a window's element.
int createWindow();
void removeElement(int handle);

void setId(int handle, const std::string& id);
void appendTo(int handle, int parent);
void setBounds(int handle, int left, int top, int width, int height);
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
std::string value(int handle);
void setValue(int handle, const std::string& value);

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
// The page's dialog font: its stack (CSS font-family) and size in pixels.
void setPageFont(const char* stack, int pixels);
void showErrorBox(const std::string& caption, const std::string& message);
void setPageTitle(const std::string& title);
std::string pageFileName();
std::string lowerCase(const std::string& text);
std::string decimalSeparator();

} // namespace dom
