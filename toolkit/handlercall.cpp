/*
 * Runs a handler under a shared nesting depth, which tells the outermost call, where exceptions
 * are caught, from the nested ones.
 */
#include "toolkit/handlercall.h"

#include <exception>
#include <new>

#include "core/errors.h"
#include "toolkit/errorbox.h"

namespace {

int depth = 0;

struct DepthGuard {
    DepthGuard() { ++depth; }
    ~DepthGuard() { --depth; }
};

} // namespace

void callHandler(const std::function<void()>& handler)
{
    if (!handler)
        return;
    if (depth > 0) {
        DepthGuard guard;
        handler();
        return;
    }
    try {
        // Destroyed before a catch block runs, so depth is back at zero while the error box is
        // shown.
        DepthGuard guard;
        handler();
    } catch (const Error& e) {
        showErrorBox(e.what());
    } catch (const std::bad_alloc&) {
        showErrorBox(OutOfMemoryError().what());
    } catch (const std::exception& e) {
        showErrorBox(e.what());
    } catch (...) {
        showErrorBox("Unbekannter Fehler");
    }
}
