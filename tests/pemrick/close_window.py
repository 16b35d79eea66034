"""Asks an X window to close itself, as a window manager does when the user
clicks the close button: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
Before that it prints the outer geometry of the window as WIDTHxHEIGHT+X+Y,
frame included when a window manager has framed it.

    close_window.py WINDOW-ID
"""

import sys

from Xlib import X, display as xdisplay, protocol

screen = xdisplay.Display()
root = screen.screen().root
window = screen.create_resource_object("window", int(sys.argv[1], 0))

outer = window
while outer.query_tree().parent != root:
    outer = outer.query_tree().parent
g = outer.get_geometry()
print(f"{g.width}x{g.height}+{g.x}+{g.y}")

protocols = screen.intern_atom("WM_PROTOCOLS")
delete = screen.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
screen.flush()
