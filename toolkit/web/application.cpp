#include "toolkit/web/application.h"

#include "toolkit/applicationtitle.h"
#include "toolkit/decimalseparator.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/dom.h"

WebApplication::WebApplication()
{
    static WebBackend webBackend;
    installBackend(&webBackend);
    dom::setPageTitle(applicationTitle());
    setDecimalSeparator(dom::decimalSeparator());
}
