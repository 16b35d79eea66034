"""Asks an X window to close itself, as a window manager does when the user
clicks the close button: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.

    close_window.py WINDOW-ID
"""

import sys

from Xlib import X, display as xdisplay, protocol

screen = xdisplay.Display()
window = screen.create_resource_object("window", int(sys.argv[1], 0))
protocols = screen.intern_atom("WM_PROTOCOLS")
delete = screen.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
screen.flush()
