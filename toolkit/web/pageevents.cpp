/*
 * Routes what the user did on the page to the peers, through one table of callbacks keyed by
 * element handle.
 */
#include "toolkit/web/pageevents.h"

#include <unordered_map>
#include <utility>

#include <emscripten.h>

namespace {

std::unordered_map<int, PageEventCallback>& targets()
{
    static std::unordered_map<int, PageEventCallback> byHandle;
    return byHandle;
}

} // namespace

void listenToPage(int handle, PageEventCallback onEvent)
{
    targets()[handle] = std::move(onEvent);
}

void stopListening(int handle)
{
    targets().erase(handle);
}

// The page calls this for what the user did (page.js, toolkitPage.report).
extern "C" EMSCRIPTEN_KEEPALIVE void toolkit_web_event(int handle, int code)
{
    // An event for a handle that has already stopped listening finds no entry and is dropped.
    auto it = targets().find(handle);
    if (it != targets().end())
        it->second(static_cast<dom::Event>(code));
}
