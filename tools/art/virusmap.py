"""The virus map, its reward popup and the try-out offer.

The portraits of the eleven virus kinds (and the copier) are white, with grey shading only in their
outlines: the map tints them red for a kind met in battle and grey for one never met, so each kind
is told apart by its shape.
"""

import math

from palette import BLUE, CLOUD, INK, NIGHT, ORANGE, PINK, PURPLE, STEEL, WHITE, YELLOW, light, mix
from svg import Art

EDGE = mix(STEEL, INK, 0.4)


def _spiked(a, c, r, count, knob=True, length=0.35):
    for k in range(count):
        ang = math.tau * k / count
        x1, y1 = c + r * 0.9 * math.cos(ang), c + r * 0.9 * math.sin(ang)
        x2, y2 = c + r * (1 + length) * math.cos(ang), c + r * (1 + length) * math.sin(ang)
        a.line([(x1, y1), (x2, y2)], stroke=WHITE, width=r * 0.16, shadow=False)
        if knob:
            a.circle(x2, y2, r * 0.13, fill=WHITE, stroke=EDGE, width=3, shadow=False)


def _body(a, c, r):
    a.circle(c, c, r, fill=WHITE, stroke=EDGE, width=5)


def _eyes(a, c, r):
    for dx in (-0.32, 0.32):
        a.circle(c + r * dx, c - r * 0.12, r * 0.14, fill=EDGE, stroke=None, shadow=False)


def portrait(kind):
    """Kind 0 the common virus, then the healer, slower, spawner, tracker, regenerator, splasher,
    sprinter, blaster, obstacle, teamer and copier."""
    def draw():
        s = 220
        a = Art(s, s)
        c, r = s / 2, s * 0.3
        if kind == 9:  # the obstacle: a block, not a ball
            a.rect(c - r, c - r, 2 * r, 2 * r, r * 0.25, fill=WHITE, stroke=EDGE, width=5)
            for dx in (-0.45, 0.45):
                a.line([(c + r * dx, c - r * 0.9), (c + r * dx, c + r * 0.9)], stroke=EDGE, width=4,
                       shadow=False)
            return a
        if kind == 10:  # the teamer: three linked balls
            for ang in (-math.pi / 2, math.pi / 6, 5 * math.pi / 6):
                x, y = c + r * 0.75 * math.cos(ang), c + r * 0.75 * math.sin(ang)
                a.circle(x, y, r * 0.55, fill=WHITE, stroke=EDGE, width=4)
            a.circle(c, c, r * 0.25, fill=EDGE, stroke=None, shadow=False)
            return a
        spikes = {0: 8, 1: 6, 2: 10, 3: 5, 4: 4, 5: 7, 6: 12, 7: 3, 8: 9, 11: 6}[kind]
        _spiked(a, c, r, spikes, knob=kind not in (6, 7), length=0.55 if kind == 7 else 0.35)
        _body(a, c, r)
        if kind == 1:  # healer: a cross
            a.rect(c - r * 0.12, c - r * 0.5, r * 0.24, r, 3, fill=EDGE, stroke=None, shadow=False)
            a.rect(c - r * 0.5, c - r * 0.12, r, r * 0.24, 3, fill=EDGE, stroke=None, shadow=False)
        elif kind == 2:  # slower: a spiral of three rings
            for k in (0.6, 0.4, 0.2):
                a.circle(c, c, r * k, stroke=EDGE, width=3, shadow=False)
        elif kind == 3:  # spawner: small balls inside
            for ang in range(0, 360, 120):
                t = math.radians(ang)
                a.circle(c + r * 0.42 * math.cos(t), c + r * 0.42 * math.sin(t), r * 0.2, fill=CLOUD,
                         stroke=EDGE, width=3, shadow=False)
        elif kind == 4:  # tracker: a target eye
            a.circle(c, c, r * 0.45, stroke=EDGE, width=4, shadow=False)
            a.circle(c, c, r * 0.18, fill=EDGE, stroke=None, shadow=False)
        elif kind == 5:  # regenerator: a circular arrow
            a.path("M %.1f %.1f A %.1f %.1f 0 1 1 %.1f %.1f" % (c - r * 0.45, c, r * 0.45, r * 0.45, c, c - r * 0.45),
                   stroke=EDGE, width=5, shadow=False)
            a.poly([(c, c - r * 0.62), (c + r * 0.2, c - r * 0.45), (c, c - r * 0.28)], fill=EDGE, stroke=None,
                   shadow=False)
        elif kind == 6:  # splasher: drops
            for dx, dy in ((-0.35, -0.2), (0.3, -0.3), (0.05, 0.35)):
                a.ellipse(c + r * dx, c + r * dy, r * 0.13, r * 0.2, fill=EDGE, stroke=None, shadow=False)
        elif kind == 7:  # sprinter: speed lines
            for dy in (-0.3, 0, 0.3):
                a.line([(c - r * 0.5, c + r * dy), (c + r * 0.35, c + r * dy)], stroke=EDGE, width=5,
                       shadow=False)
        elif kind == 8:  # blaster: a burst
            a.star(c, c, r * 0.55, points=8, inner=0.5, fill=EDGE, stroke=None, shadow=False)
        elif kind == 11:  # copier: two overlapping rings
            a.circle(c - r * 0.2, c, r * 0.35, stroke=EDGE, width=4, shadow=False)
            a.circle(c + r * 0.2, c, r * 0.35, stroke=EDGE, width=4, shadow=False)
        else:
            _eyes(a, c, r)
        return a
    return draw


PORTRAITS = ["Venom0", "VenomHealer", "VenomSlower", "VenomSpawner", "VenomTracker", "VenomRegenerationer",
             "VenomSplasher", "VenomSprinter", "VenomBlaster", "VenomObstacle", "VenomTeamer", "VenomCopy"]


def catalogue(panel, tinted_panel, level_cell):
    c = {}
    for k, name in enumerate(PORTRAITS):
        c["map_" + name] = portrait(k)
    c["map_bg"] = lambda: panel(960, 1560, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(PINK, 0.1))
    c["map_item_bg"] = lambda: panel(290, 310, NIGHT, light(BLUE, 0.3), radius=36, alpha=0.92)
    c["map_bar_bg"] = lambda: level_cell(254, 30, mix(NIGHT, INK, 0.5), light(BLUE, 0.3))
    c["mapreward_bg"] = lambda: panel(900, 1400, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(PINK, 0.1))
    c["mapreward_info_bg"] = lambda: tinted_panel(800, 230)
    c["mapreward_bar_bg"] = lambda: level_cell(340, 40, mix(NIGHT, INK, 0.5), light(BLUE, 0.3))
    c["map_burst"] = _burst
    c["tryout_bg"] = lambda: panel(900, 1100, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(ORANGE, 0.1))
    c["tryout_icon"] = _tryout_icon
    return c


def _burst():
    a = Art(360, 360, shadow=0)
    for k in range(16):
        ang = math.tau * k / 16
        x0, y0 = 180 + 60 * math.cos(ang), 180 + 60 * math.sin(ang)
        x1, y1 = 180 + 170 * math.cos(ang), 180 + 170 * math.sin(ang)
        a.line([(x0, y0), (x1, y1)], stroke=YELLOW if k % 2 else PINK, width=10, opacity=0.85)
    a.circle(180, 180, 56, stroke=WHITE, width=6, opacity=0.8)
    return a


def _tryout_icon():
    a = Art(120, 120)
    a.circle(58, 58, 50, fill=PURPLE, stroke=WHITE, width=4)
    a.star(58, 58, 30, fill=YELLOW, stroke=None, shadow=False)
    return a
