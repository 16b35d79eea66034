#!/usr/bin/python3
"""Makes a program's Windows icon (.ico) from its SVG icon in packaging/icons:
   makeicon.py ICON.svg OUT.ico
The picture is drawn at each size Windows asks for (16, 24, 32, 48 and 256
pixels) by the system's SVG renderer (librsvg, with cairo), reached here
through ctypes so that nothing beyond a desktop's libraries is needed; each
size goes into the .ico as a PNG image, which Windows Vista and later and
Wine read. The .ico files are committed beside the programs
(tarvolo/tarvolo.ico, pemrick/pemrick.ico); run this again when an SVG icon
changes."""

import ctypes
import struct
import sys
import tempfile
from pathlib import Path

SIZES = (16, 24, 32, 48, 256)
CAIRO_FORMAT_ARGB32 = 0


class RsvgDimensions(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("em", ctypes.c_double), ("ex", ctypes.c_double)]


def render_png(svg, size, out):
    rsvg = ctypes.CDLL("librsvg-2.so.2")
    cairo = ctypes.CDLL("libcairo.so.2")
    rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
    cairo.cairo_image_surface_create.restype = ctypes.c_void_p
    cairo.cairo_create.restype = ctypes.c_void_p
    handle = rsvg.rsvg_handle_new_from_file(str(svg).encode(), None)
    if not handle:
        sys.exit(f"{svg}: not readable as SVG")
    dimensions = RsvgDimensions()
    rsvg.rsvg_handle_get_dimensions(ctypes.c_void_p(handle), ctypes.byref(dimensions))
    surface = cairo.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)
    context = cairo.cairo_create(ctypes.c_void_p(surface))
    cairo.cairo_scale(ctypes.c_void_p(context), ctypes.c_double(size / dimensions.width),
                      ctypes.c_double(size / dimensions.height))
    rsvg.rsvg_handle_render_cairo(ctypes.c_void_p(handle), ctypes.c_void_p(context))
    cairo.cairo_surface_write_to_png(ctypes.c_void_p(surface), str(out).encode())
    cairo.cairo_destroy(ctypes.c_void_p(context))
    cairo.cairo_surface_destroy(ctypes.c_void_p(surface))


def icon_file(images):
    """An ICONDIR with one entry per (size, PNG bytes), then the images."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        side = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    return header + entries + data


def main():
    svg, out = Path(sys.argv[1]), Path(sys.argv[2])
    images = []
    with tempfile.TemporaryDirectory() as folder:
        for size in SIZES:
            png = Path(folder) / f"{size}.png"
            render_png(svg, size, png)
            images.append((size, png.read_bytes()))
    out.write_bytes(icon_file(images))


if __name__ == "__main__":
    main()
