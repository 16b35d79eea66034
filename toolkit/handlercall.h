#pragma once

#include <functional>

// The one place where the toolkit calls a window's handler.
//
// Called from a backend (a click, a key, the first showing of a window), the
// handler runs to its end or to its first error; every exception is caught
// here and shown in the error box, so none ever crosses the platform's code
// (Qt's event loop, the browser's), and the program then waits for the next
// input.
//
// Called while another handler runs (a handler sets a check box, whose click
// handler then runs), the exception is left to travel on into the handler
// that caused it, exactly as if the inner handler had been called directly;
// the outermost call shows the box once.
void callHandler(const std::function<void()>& handler);
