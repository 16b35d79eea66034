#pragma once

#include <functional>

#include "toolkit/web/dom.h"

// What the page reports to a peer: the peer of each element that reports
// anything registers a callback under the element's handle.
using PageEventCallback = std::function<void(dom::Event)>;

void listenToPage(int handle, PageEventCallback onEvent);
void stopListening(int handle);
