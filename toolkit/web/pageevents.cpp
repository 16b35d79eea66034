#include "toolkit/web/pageevents.h"

#include <unordered_map>
#include <utility>

#include <emscripten.h>

#include "toolkit/handlercall.h"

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
// What the peer does with it runs as a handler: an error on the way (a typed
// text the program's memory cannot take) comes to the error box, and none
// crosses into the page's script, which would end the program.
extern "C" EMSCRIPTEN_KEEPALIVE void toolkit_web_event(int handle, int code)
{
    auto it = targets().find(handle);
    if (it != targets().end())
        callHandler([&] { it->second(static_cast<dom::Event>(code)); });
}
