#pragma once

#include "toolkit/web/dom.h"

// What the page reports to a peer: the peer of each element that reports
// anything registers itself under the element's handle.
class PageEventTarget {
public:
    virtual ~PageEventTarget() = default;
    virtual void pageEvent(dom::Event event) = 0;
};

void listenToPage(int handle, PageEventTarget* target);
void stopListening(int handle);
