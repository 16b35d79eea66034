#!/usr/bin/env python3
"""Makes the page's dialog font: Liberation Sans cut to the Latin letters the
windows and their users need, narrowed to 96 % of its width, as the desktop
narrows it in place of the classic dialog font (toolkit/qt/fonts.h).

    makefont.py LiberationSans-Regular.ttf OUT.woff
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

NARROWING = 0.96
# Basic Latin, Latin-1 with the German letters, the dashes, quotes, the euro
# sign and the ellipsis.
UNICODES = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
            + [0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2026, 0x20AC])


def narrow(font, factor):
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * factor)
        elif glyph.numberOfContours > 0:
            coordinates = glyph.coordinates
            for i in range(len(coordinates)):
                x, y = coordinates[i]
                coordinates[i] = (round(x * factor), y)
            glyph.recalcBounds(glyf)
    hmtx = font["hmtx"]
    for name, (advance, lsb) in list(hmtx.metrics.items()):
        hmtx.metrics[name] = (round(advance * factor), round(lsb * factor))


def main(source, target):
    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.flavor = "woff"
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)
    narrow(font, NARROWING)
    font.flavor = "woff"
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
