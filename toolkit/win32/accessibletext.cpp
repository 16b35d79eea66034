#include "toolkit/win32/accessibletext.h"

#include <initguid.h>
#include <oleacc.h>

#include "toolkit/win32/utf16.h"

namespace {

// The system's annotation service, asked for once; null where there is none
// (or COM is not set up in this thread).
IAccPropServices* annotationService()
{
    static IAccPropServices* const service = [] {
        IAccPropServices* found = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&found))))
            return static_cast<IAccPropServices*>(nullptr);
        return found;
    }();
    return service;
}

} // namespace

void setAccessibleText(HWND hwnd, AccessibleText which, const std::string& text)
{
    IAccPropServices* service = annotationService();
    if (!service)
        return;
    const MSAAPROPID property = which == AccessibleText::name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION;
    const std::wstring wide = toUtf16(text);
    // An empty text takes the annotation away: the control answers itself.
    if (wide.empty())
        service->ClearHwndProps(hwnd, OBJID_CLIENT, CHILDID_SELF, &property, 1);
    else
        service->SetHwndPropStr(hwnd, OBJID_CLIENT, CHILDID_SELF, property, wide.c_str());
}
