"""The viruses: the common one and its hit-point digits, the special kinds' marks and parts.

The virus is drawn light so the colour of its hit points (a tint set by the game) shows on it; the
digits are white with a dark outline, the letters of the big-number units included.
"""

import math

from palette import BLUE, CLOUD, CYAN, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, YELLOW, dark, light, mix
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


def _mark(draw):
    """A special kind's mark on the body: a coloured sign in the middle of a 120 x 120 square."""
    def make():
        a = Art(120, 120, shadow=0)
        draw(a)
        return a
    return make


def _cross(a, colour):
    a.rect(50, 30, 20, 60, 6, fill=colour, stroke=INK, width=3)
    a.rect(30, 50, 60, 20, 6, fill=colour, stroke=INK, width=3)


def _arrows(a, colour, n=2):
    for k in range(n):
        x = 38 + k * 24
        a.line([(x, 40), (x + 16, 60), (x, 80)], stroke=colour, width=9, shadow=False)


MARKS = {
    "healer": lambda a: _cross(a, GREEN),
    "slower": lambda a: a.circle(60, 60, 22, fill=None, stroke=CYAN, width=10),
    "spawner": lambda a: [a.circle(60 + 22 * math.cos(k * 2.094), 60 + 22 * math.sin(k * 2.094), 10, fill=ORANGE,
                                   stroke=INK, width=3) for k in range(3)],
    "tracker": lambda a: [a.circle(60, 60, 24, fill=None, stroke=RED, width=6),
                          a.circle(60, 60, 8, fill=RED, stroke=None)],
    "regen": lambda a: a.path("M 60 30 A 30 30 0 1 1 32 70", fill=None, stroke=GREEN, width=9),
    "splasher": lambda a: [a.circle(60, 44, 12, fill=BLUE, stroke=INK, width=3),
                           a.circle(44, 70, 12, fill=BLUE, stroke=INK, width=3),
                           a.circle(76, 70, 12, fill=BLUE, stroke=INK, width=3)],
    "sprinter": lambda a: _arrows(a, YELLOW),
    "blaster": lambda a: a.star(60, 60, 30, points=8, inner=0.5, fill=ORANGE, stroke=INK, width=3),
    "obstacle": lambda a: a.rect(36, 36, 48, 48, 8, fill=STEEL, stroke=INK, width=4),
    "teamer": lambda a: [a.circle(60 + 20 * math.cos(k * 1.571), 60 + 20 * math.sin(k * 1.571), 8, fill=PINK,
                                  stroke=INK, width=3) for k in range(4)],
    "copy": lambda a: [a.rect(34, 40, 34, 40, 6, fill=PURPLE, stroke=INK, width=3),
                       a.rect(52, 30, 34, 40, 6, fill=PURPLE, stroke=INK, width=3)],
}


def line_sprite(colour):
    """A heal or hold line: a soft band the game stretches between two viruses."""
    def make():
        a = Art(100, 16, shadow=0)
        a.rect(0, 3, 100, 10, 5, fill=colour, stroke=None, opacity=0.85)
        a.rect(0, 6, 100, 4, 2, fill=WHITE, stroke=None, opacity=0.6)
        return a
    return make


def hand():
    """A teamer's hand: a little claw that turns with the others."""
    a = Art(60, 60, shadow=0)
    a.circle(30, 30, 16, fill=PINK, stroke=INK, width=4)
    a.line([(18, 44), (30, 56), (42, 44)], stroke=INK, width=5, shadow=False)
    return a


def needle():
    """A copier's needle."""
    a = Art(40, 80, shadow=0)
    a.poly([(20, 4), (30, 70), (10, 70)], fill=CLOUD, stroke=INK, width=3)
    return a


def burst():
    """A blaster's burst: a ring of fire."""
    a = Art(300, 300, shadow=0)
    a.star(150, 150, 140, points=14, inner=0.7, fill=ORANGE, stroke=None, opacity=0.8)
    a.circle(150, 150, 90, fill=YELLOW, stroke=None, opacity=0.8)
    a.circle(150, 150, 50, fill=WHITE, stroke=None, opacity=0.7)
    return a


# The five bosses by kind: hand strike, speed-up, growth, missiles, shield.
_BOSS_COLOURS = {1: RED, 2: ORANGE, 3: GREEN, 4: PURPLE, 5: BLUE}


def boss_body(colour):
    """A boss: a big spiked virus of its kind's colour with a frowning face."""
    def draw():
        a = Art(320, 320)
        for k in range(12):
            ang = k * math.pi / 6
            x1, y1 = 160 + 110 * math.cos(ang), 160 + 110 * math.sin(ang)
            x2, y2 = 160 + 150 * math.cos(ang), 160 + 150 * math.sin(ang)
            a.line([(x1, y1), (x2, y2)], stroke=dark(colour), width=14, shadow=False)
            a.circle(x2, y2, 10, fill=light(colour), stroke=dark(colour), width=4, shadow=False)
        a.circle(160, 160, 118, fill=colour, stroke=dark(colour, 0.5), width=8)
        for x, y, r in ((110, 110, 16), (215, 130, 12), (130, 225, 14)):
            a.circle(x, y, r, fill=light(colour), stroke=None, shadow=False)
        a.line([(104, 112), (144, 128)], stroke=INK, width=10, shadow=False)
        a.line([(216, 112), (176, 128)], stroke=INK, width=10, shadow=False)
        a.path("M 112 214 Q 160 184 208 214", fill=None, stroke=INK, width=10, shadow=False)
        return a
    return draw


def boss_eye():
    """An eye that turns towards the plane: white with the pupil at the top."""
    a = Art(64, 64, shadow=0)
    a.circle(32, 32, 26, fill=WHITE, stroke=INK, width=4)
    a.circle(32, 18, 10, fill=INK, stroke=None, shadow=False)
    return a


def boss_hand():
    """The striking hand: a clawed fist."""
    a = Art(110, 110)
    a.circle(55, 60, 36, fill=RED, stroke=dark(RED, 0.5), width=6)
    for x in (30, 55, 80):
        a.poly([(x - 10, 30), (x + 10, 30), (x, 6)], fill=WHITE, stroke=INK, width=3, shadow=False)
    return a


def boss_missile():
    """A missile pointing down."""
    a = Art(70, 150)
    a.rect(18, 10, 34, 100, r=12, fill=STEEL, stroke=INK, width=4)
    a.poly([(18, 104), (52, 104), (35, 142)], fill=RED, stroke=INK, width=4)
    a.poly([(18, 20), (4, 4), (18, 44)], fill=PURPLE, stroke=INK, width=3, shadow=False)
    a.poly([(52, 20), (66, 4), (52, 44)], fill=PURPLE, stroke=INK, width=3, shadow=False)
    return a


def boss_flame():
    """A missile's exhaust flame, above it."""
    a = Art(50, 70, shadow=0)
    a.path("M 25 68 Q 2 36 25 2 Q 48 36 25 68 Z", fill=ORANGE, stroke=None, shadow=False)
    a.path("M 25 64 Q 12 40 25 18 Q 38 40 25 64 Z", fill=YELLOW, stroke=None, shadow=False)
    return a


def boss_marker():
    """The aim marker of the hand strike: a red cross-hair."""
    a = Art(160, 160, shadow=0)
    a.circle(80, 80, 62, fill=None, stroke=RED, width=10, shadow=False)
    a.circle(80, 80, 20, fill=RED, stroke=None, shadow=False)
    for pts in (((80, 4), (80, 40)), ((80, 120), (80, 156)), ((4, 80), (40, 80)), ((120, 80), (156, 80))):
        a.line(list(pts), stroke=RED, width=10, shadow=False)
    return a


def boss_line():
    """A missile's warning line, straight down the screen."""
    a = Art(40, 400, shadow=0)
    a.rect(6, 0, 28, 400, r=10, fill=RED, stroke=None, opacity=0.6, shadow=False)
    return a


def boss_flash():
    """The hit flash laid over the boss's body."""
    a = Art(320, 320, shadow=0)
    a.circle(160, 160, 120, fill=WHITE, stroke=None, shadow=False)
    return a


def boss_skill():
    """The glow of a boss's skill about to start."""
    a = Art(360, 360, shadow=0)
    a.circle(180, 180, 170, fill=None, stroke=CYAN, width=16, opacity=0.8, shadow=False)
    a.circle(180, 180, 140, fill=None, stroke=WHITE, width=6, opacity=0.6, shadow=False)
    return a


def catalogue():
    c = {"venom_body": body, "venom_spikes": spikes, "bingdu_.": dot}
    for kind, draw in MARKS.items():
        c["venom_mark_" + kind] = _mark(draw)
    c["venom_heal_line"] = line_sprite(GREEN)
    c["venom_slow_line"] = line_sprite(CYAN)
    c["venom_hand"] = hand
    c["venom_needle"] = needle
    c["venom_blaster_burst"] = burst
    for k, colour in _BOSS_COLOURS.items():
        c["boss_body_%d" % k] = boss_body(colour)
    c.update({"boss_eye": boss_eye, "boss_hand": boss_hand, "boss_missile": boss_missile,
              "boss_flame": boss_flame, "boss_marker": boss_marker, "boss_line": boss_line,
              "boss_flash": boss_flash, "boss_skill": boss_skill})
    for ch in _DIGITS:
        c["bingdu_" + ch] = digit(ch)
    for ch in _LETTERS:
        c["bingdu_" + ch] = letter(ch)
    return c
