"""The common virus and its hit-point digits.

The virus is drawn light so the colour of its hit points (a tint set by the game) shows on it; the
digits are white with a dark outline, the letters of the big-number units included.
"""

import math

from palette import INK, WHITE, CLOUD, STEEL, mix
from svg import Art

# Each glyph as strokes in a 60 x 80 box.
_SEG = {
    "a": [(12, 10), (48, 10)], "b": [(48, 10), (48, 40)], "c": [(48, 40), (48, 70)],
    "d": [(12, 70), (48, 70)], "e": [(12, 40), (12, 70)], "f": [(12, 10), (12, 40)],
    "g": [(12, 40), (48, 40)],
}
_DIGITS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afedcg",
    "7": "abc", "8": "abcdefg", "9": "abcdfg",
}
_LETTERS = {
    "K": [[(14, 8), (14, 72)], [(46, 8), (14, 44)], [(24, 34), (46, 72)]],
    "M": [[(10, 72), (10, 8), (30, 44), (50, 8), (50, 72)]],
    "B": [[(14, 8), (14, 72), (38, 72), (48, 60), (38, 40), (14, 40)], [(14, 8), (36, 8), (45, 20), (36, 40)]],
    "T": [[(8, 10), (52, 10)], [(30, 10), (30, 72)]],
    "P": [[(14, 72), (14, 8), (40, 8), (48, 22), (40, 38), (14, 38)]],
    "E": [[(46, 8), (14, 8), (14, 72), (46, 72)], [(14, 40), (40, 40)]],
    "Z": [[(12, 10), (48, 10), (12, 70), (48, 70)]],
    "Y": [[(10, 8), (30, 40), (50, 8)], [(30, 40), (30, 72)]],
    "S": [[(48, 12), (16, 10), (12, 28), (46, 48), (44, 68), (12, 68)]],
}


def _glyph(strokes, w=60):
    a = Art(w, 80, shadow=0)
    for pts in strokes:
        a.line(pts, stroke=INK, width=15, shadow=False)
    for pts in strokes:
        a.line(pts, stroke=WHITE, width=8, shadow=False)
    return a


def digit(ch):
    return lambda: _glyph([_SEG[s] for s in _DIGITS[ch]])


def letter(ch):
    return lambda: _glyph(_LETTERS[ch])


def dot():
    a = Art(30, 80, shadow=0)
    a.circle(15, 68, 7, fill=WHITE, stroke=INK, width=4)
    return a


def body():
    """The virus's round body: a light ball with a few pale spots."""
    a = Art(120, 120)
    a.circle(60, 60, 50, fill=WHITE, stroke=mix(STEEL, INK, 0.4), width=4)
    for x, y, r in ((40, 42, 9), (76, 50, 7), (55, 80, 8)):
        a.circle(x, y, r, fill=CLOUD, stroke=None, shadow=False)
    return a


def spikes():
    """The spinning crown of knobbed spikes around the body."""
    a = Art(160, 160, shadow=0)
    for k in range(8):
        ang = k * math.pi / 4
        x1, y1 = 80 + 48 * math.cos(ang), 80 + 48 * math.sin(ang)
        x2, y2 = 80 + 68 * math.cos(ang), 80 + 68 * math.sin(ang)
        a.line([(x1, y1), (x2, y2)], stroke=WHITE, width=8, shadow=False)
        a.circle(x2, y2, 9, fill=WHITE, stroke=mix(STEEL, INK, 0.4), width=3, shadow=False)
    return a


def catalogue():
    c = {"venom_body": body, "venom_spikes": spikes, "bingdu_.": dot}
    for ch in _DIGITS:
        c["bingdu_" + ch] = digit(ch)
    for ch in _LETTERS:
        c["bingdu_" + ch] = letter(ch)
    return c
