#!/bin/sh
# Draws the icon's PNGs, one for each size of the hicolor theme, from
# talvino.svg; the PNGs are kept in the tree so that building the game needs
# no SVG renderer.  Run it again after changing the drawing (rsvg-convert is
# in Debian's librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for s in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width=$s --height=$s talvino.svg --output=talvino-$s.png
done
