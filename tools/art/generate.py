#!/usr/bin/env python3
"""Writes every picture of the game as SVG text, for tools/art_render to turn into PNGs.

    python3 tools/art/generate.py OUT_DIR [NAME ...]

Writes OUT_DIR/<name>.svg for each sprite (all of them, or the names given) and OUT_DIR/manifest.txt,
one "name width height" a line. scripts/art runs this and the renderer; the PNGs it makes in
assets/Sprites/ are what ships. Only the standard library is used.
"""

import os
import sys

sys.dont_write_bytecode = True  # leave no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sprites  # noqa: E402


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    table = sprites.catalogue()
    names = argv[2:] or sorted(table)
    unknown = [n for n in names if n not in table]
    if unknown:
        print("generate: no drawing for " + ", ".join(unknown), file=sys.stderr)
        return 1
    with open(os.path.join(out, "manifest.txt"), "w") as manifest:
        for name in names:
            art = table[name]()
            with open(os.path.join(out, name + ".svg"), "w") as f:
                f.write(art.svg())
            manifest.write("%s %d %d\n" % (name, art.width, art.height))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
