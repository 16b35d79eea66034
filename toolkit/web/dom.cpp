#include "toolkit/web/dom.h"

#include <cstdlib>
#include <new>

#include <emscripten.h>

// Each function below is one call into the page's scripts; `toolkitPage` is
// their object, ``element(h)` the element of a handle. A text the page hands back
// is a UTF-8 copy in the program's memory, which the caller frees.

// The runtime's text functions that the page's scripts use; Emscripten
// releases that know this declaration leave them out unless named here.
#ifdef EM_JS_DEPS
EM_JS_DEPS(toolkit_web, "$UTF8ToString,$stringToUTF8,$lengthBytesUTF8");
#endif

namespace {

// clang-format off
EM_JS(void, js_set_event_codes, (int clicked, int toggled, int edited, int tab, int backTab), { toolkitPage.setEventCodes({CLICKED: clicked, TOGGLED: toggled, EDITED: edited, TAB: tab, BACK_TAB: backTab}); });
EM_JS(void, js_add_style, (const char* kind, const char* rules), { toolkitPage.addStyle(UTF8ToString(kind), UTF8ToString(rules)); });
EM_JS(int, js_create_window, (), { return toolkitPage.createWindow(); });
EM_JS(void, js_remove, (int h), { toolkitPage.remove(h); });
EM_JS(void, js_set_id, (int h, const char* id), { toolkitPage.setId(toolkitPage.element(h), UTF8ToString(id)); });
EM_JS(void, js_append, (int h, int parent), { toolkitPage.append(toolkitPage.element(h), toolkitPage.element(parent)); });
EM_JS(void, js_set_bounds, (int h, int left, int top, int width, int height), { toolkitPage.setBounds(toolkitPage.element(h), left, top, width, height); });
EM_JS(int, js_width, (int h), { return toolkitPage.element(h).offsetWidth; });
EM_JS(int, js_height, (int h), { return toolkitPage.element(h).offsetHeight; });
EM_JS(void, js_set_enabled, (int h, int on), { toolkitPage.setEnabled(toolkitPage.element(h), on !== 0); });
EM_JS(void, js_set_visible, (int h, int on), { toolkitPage.setVisible(toolkitPage.element(h), on !== 0); });
EM_JS(int, js_has_focus, (int h), { return toolkitPage.hasFocus(toolkitPage.element(h)) ? 1 : 0; });
EM_JS(void, js_focus, (int h), { toolkitPage.element(h).focus(); });
EM_JS(void, js_select_all, (int h), { toolkitPage.element(h).select(); });
EM_JS(int, js_set_attribute, (int h, const char* name, const char* value, int bytes), { const text = toolkitPage.textAt(value, bytes); if (text === null) return 0; toolkitPage.element(h).setAttribute(UTF8ToString(name), text); return 1; });
EM_JS(int, js_set_caption, (int h, const char* caption, int bytes), { const text = toolkitPage.textAt(caption, bytes); if (text === null) return 0; toolkitPage.setCaption(toolkitPage.element(h), text); return 1; });
EM_JS(char*, js_value, (int h), { return toolkitPage.newString(toolkitPage.element(h).value); });
EM_JS(int, js_set_value, (int h, const char* value, int bytes), { const text = toolkitPage.textAt(value, bytes); if (text === null) return 0; toolkitPage.setValue(toolkitPage.element(h), text); return 1; });
EM_JS(void, js_set_window_color, (int h, int white), { toolkitPage.setWindowColor(toolkitPage.element(h), white !== 0); });
EM_JS(void, js_set_window_font, (int h, const char* family, int pixels, int classic), { toolkitPage.setFont(toolkitPage.element(h), UTF8ToString(family), pixels, classic !== 0); });
EM_JS(void, js_set_tab_sequence, (int h, const int* handles, int count), { toolkitPage.setTabSequence(toolkitPage.element(h), Array.from(HEAP32.subarray(handles >> 2, (handles >> 2) + count))); });
EM_JS(int, js_holds_focus, (int h), { return toolkitPage.holdsFocus(toolkitPage.element(h)) ? 1 : 0; });
EM_JS(void, js_show_window, (int h), { toolkitPage.showWindow(toolkitPage.element(h)); });
EM_JS(void, js_set_frame, (int border, int titleBar), { toolkitPage.setFrame(border, titleBar); });
EM_JS(void, js_set_page_font, (const char* stack, int pixels), { toolkitPage.setPageFont(UTF8ToString(stack), pixels); });
EM_JS(void, js_show_error_box, (const char* caption, const char* message), { toolkitPage.showErrorBox(UTF8ToString(caption), UTF8ToString(message)); });
EM_JS(void, js_set_page_title, (const char* title), { toolkitPage.setPageTitle(UTF8ToString(title)); });
EM_JS(char*, js_page_file_name, (), { return toolkitPage.newString(toolkitPage.pageFileName()); });
EM_JS(char*, js_lower_case, (const char* text), { return toolkitPage.newString(UTF8ToString(text).toLowerCase()); });
EM_JS(char*, js_decimal_separator, (), { return toolkitPage.newString(toolkitPage.decimalSeparator()); });
// clang-format on

// A text the page handed back; none is the page's word that the program's
// memory could not take it.
std::string taken(char* text)
{
    if (!text)
        throw std::bad_alloc();
    std::string result(text);
    std::free(text);
    return result;
}

int byteCount(const std::string& text)
{
    return static_cast<int>(text.size());
}

} // namespace

namespace dom {

void takenWhole(int answer)
{
    if (answer == 0)
        throw std::bad_alloc();
}

void setEventCodes()
{
    js_set_event_codes(static_cast<int>(Event::clicked), static_cast<int>(Event::toggled),
                       static_cast<int>(Event::edited), static_cast<int>(Event::tab),
                       static_cast<int>(Event::backTab));
}
void addStyle(const char* kind, const char* rules) { js_add_style(kind, rules); }
int createWindow() { return js_create_window(); }
void removeElement(int handle) { js_remove(handle); }
void setId(int handle, const std::string& id) { js_set_id(handle, id.c_str()); }
void appendTo(int handle, int parent) { js_append(handle, parent); }
void setBounds(int handle, int left, int top, int width, int height)
{
    js_set_bounds(handle, left, top, width, height);
}
int width(int handle) { return js_width(handle); }
int height(int handle) { return js_height(handle); }
void setEnabled(int handle, bool on) { js_set_enabled(handle, on); }
void setVisible(int handle, bool on) { js_set_visible(handle, on); }
bool hasFocus(int handle) { return js_has_focus(handle) != 0; }
void focus(int handle) { js_focus(handle); }
void selectAll(int handle) { js_select_all(handle); }
void setAttribute(int handle, const char* name, const std::string& value)
{
    takenWhole(js_set_attribute(handle, name, value.c_str(), byteCount(value)));
}
void setCaption(int handle, const std::string& caption)
{
    takenWhole(js_set_caption(handle, caption.c_str(), byteCount(caption)));
}
std::string value(int handle) { return taken(js_value(handle)); }
void setValue(int handle, const std::string& value)
{
    takenWhole(js_set_value(handle, value.c_str(), byteCount(value)));
}
void setWindowColor(int form, bool white) { js_set_window_color(form, white); }
void setWindowFont(int form, const std::string& family, int pixels, bool classic)
{
    js_set_window_font(form, family.c_str(), pixels, classic);
}
void setTabSequence(int form, const std::vector<int>& handles)
{
    js_set_tab_sequence(form, handles.data(), static_cast<int>(handles.size()));
}
bool holdsFocus(int form) { return js_holds_focus(form) != 0; }
void showWindow(int form) { js_show_window(form); }
void setFrame(int border, int titleBar) { js_set_frame(border, titleBar); }
void setPageFont(const char* stack, int pixels) { js_set_page_font(stack, pixels); }
void showErrorBox(const std::string& caption, const std::string& message)
{
    js_show_error_box(caption.c_str(), message.c_str());
}
void setPageTitle(const std::string& title) { js_set_page_title(title.c_str()); }
std::string pageFileName() { return taken(js_page_file_name()); }
std::string lowerCase(const std::string& text) { return taken(js_lower_case(text.c_str())); }
std::string decimalSeparator() { return taken(js_decimal_separator()); }

} // namespace dom
