/*
 * Builds the edit peer straight from the shared text element template.
 */
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

std::unique_ptr<EditPeer> WebBackend::createEdit()
{
    return std::make_unique<TextElementPeer<EditPeer>>("edit");
}
