/*
 * Hands the main window's peer to the backend's event loop, and deletes owned components from the
 * back until none remain.
 */
#include "toolkit/application.h"

#include "toolkit/backend.h"
#include "toolkit/form.h"

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::releaseForms()
{
    while (!components().empty())
        delete components().back();
    mainForm_ = nullptr;
}

int TApplication::run()
{
    if (!mainForm_)
        return 0;
    backend().run(static_cast<FormPeer&>(mainForm_->peer()));
    return 0;
}
