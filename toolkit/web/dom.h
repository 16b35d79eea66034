#pragma once

#include <string>
#include <vector>

// The C++ face of the page's script (page.js): each function does one thing
// to one page element, named by the handle that createElement gave it. Texts
// go both ways as UTF-8.
namespace dom {

// What the page reports to a peer (toolkitPage.CLICKED, .TOGGLED).
enum class Event { clicked = 0, toggled = 1 };

// Makes the element of a control kind: "form", "button", "checkbox", "edit",
// "label", "listbox", "memo", "panel".
int createElement(const char* kind);
void removeElement(int handle);

void setId(int handle, const std::string& id);
void appendTo(int handle, int parent);
void setBounds(int handle, int left, int top, int width, int height);
// The element's size as the page lays it out.
int width(int handle);
int height(int handle);
void setEnabled(int handle, bool on);
bool enabled(int handle);
void setVisible(int handle, bool on);
bool hasFocus(int handle);
void focus(int handle);
void setAttribute(int handle, const char* name, const std::string& value);
std::string accessibleName(int handle);

void setCaption(int handle, const std::string& caption);
void setChecked(int handle, bool on);
bool checked(int handle);
std::string value(int handle);
void setValue(int handle, const std::string& value);
void setLabelTarget(int label, int control);
void setMinimumSize(int handle, int width, int height);

void clearRows(int list);
void addRow(int list, const std::string& text);
void setRowHeight(int list, int height);

void setScrollBars(int memo, bool horizontal, bool vertical);

void setWindowColor(int form, const std::string& color);
void setWindowFont(int form, const std::string& family, int pixels);
void setTabSequence(int form, const std::vector<int>& handles);
bool holdsFocus(int form);
void showWindow(int form);

void showErrorBox(const std::string& caption, const std::string& message);
void setPageTitle(const std::string& title);
std::string pageFileName();
std::string lowerCase(const std::string& text);
std::string decimalSeparator();

} // namespace dom
