#include "toolkit/web/application.h"

#include <emscripten.h>

#include "toolkit/applicationtitle.h"
#include "toolkit/clientsize.h"
#include "toolkit/decimalseparator.h"
#include "toolkit/fonts.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/dom.h"

namespace {

// The page's font stack: its own stand-in for the classic dialog font
// (Liberation Sans narrowed to its widths, the page's @font-face 'TP Dialog',
// finishpage.py), then what a browser without it has closest.
constexpr const char* pageFontStack = "'TP Dialog', 'Liberation Sans', Arial, sans-serif";

} // namespace

WebApplication::WebApplication()
{
    dom::setEventCodes();
    dom::setPageFont(pageFontStack, -classicDialogFontHeight);
    static WebBackend webBackend;
    installBackend(&webBackend);
    dom::setPageTitle(applicationTitle());
    dom::setFrame(classicBorder, classicTitleBar);
    setDecimalSeparator(dom::decimalSeparator());
}

// The page calls this when the browser's language changes (page.js): the
// separator is read again, as the desktop reads it again when the locale's
// settings change.
extern "C" EMSCRIPTEN_KEEPALIVE void toolkit_web_language_changed()
{
    setDecimalSeparator(dom::decimalSeparator());
}
