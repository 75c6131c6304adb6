"""Icons: white pictograms with dark outlines, drawn into a square of side s centred on (x, y).

Each says what its button does without words (texts are labels, translated, never drawn here).
"""

import math

from palette import BLUE, CLOUD, CYAN, GREEN, INK, ORANGE, PURPLE, RED, STEEL, WHITE, YELLOW, dark, light


def _w(s):
    return max(1.5, s * 0.06)


def coin(a, x, y, s, squash=1.0):
    """A gold coin; squash < 1 turns it edge-on (the spin frames)."""
    r = s * 0.46
    rx = max(r * squash, r * 0.08)
    a.ellipse(x, y, rx, r, fill=YELLOW, width=_w(s))
    if squash > 0.25:
        a.ellipse(x, y, rx * 0.72, r * 0.72, fill=light(YELLOW, 0.25), stroke=dark(YELLOW, 0.2),
                  width=_w(s) * 0.6, shadow=False)
        a.rect(x - rx * 0.14, y - r * 0.38, rx * 0.28, r * 0.76, r * 0.1, fill=ORANGE, stroke=None,
               shadow=False)
    a.ellipse(x - rx * 0.35, y - r * 0.45, rx * 0.22, r * 0.12, fill=WHITE, stroke=None, opacity=0.7,
              shadow=False)


def diamond(a, x, y, s):
    r = s * 0.46
    top, mid, bot = y - r * 0.7, y - r * 0.2, y + r * 0.85
    a.poly([(x - r * 0.55, top), (x + r * 0.55, top), (x + r, mid), (x, bot), (x - r, mid)],
           fill=CYAN, width=_w(s))
    a.poly([(x - r * 0.55, top), (x + r * 0.55, top), (x + r * 0.3, mid), (x - r * 0.3, mid)],
           fill=light(CYAN, 0.5), stroke=None, shadow=False)
    a.poly([(x - r * 0.3, mid), (x + r * 0.3, mid), (x, bot)], fill=light(CYAN, 0.25), stroke=None,
           shadow=False)
    a.line([(x - r, mid), (x + r, mid)], stroke=dark(CYAN, 0.3), width=_w(s) * 0.5, shadow=False)


def plus(a, x, y, s, colour=WHITE):
    t, r = s * 0.13, s * 0.4
    pts = [(-t, -r), (t, -r), (t, -t), (r, -t), (r, t), (t, t), (t, r), (-t, r), (-t, t), (-r, t),
           (-r, -t), (-t, -t)]
    a.poly([(x + px, y + py) for px, py in pts], fill=colour, width=_w(s))


def check(a, x, y, s, colour=WHITE):
    a.line([(x - s * 0.35, y), (x - s * 0.1, y + s * 0.28), (x + s * 0.38, y - s * 0.3)],
           stroke=INK, width=s * 0.26)
    a.line([(x - s * 0.35, y), (x - s * 0.1, y + s * 0.28), (x + s * 0.38, y - s * 0.3)],
           stroke=colour, width=s * 0.14, shadow=False)


def cross(a, x, y, s, colour=WHITE):
    for d in (1, -1):
        pts = [(x - s * 0.3, y - s * 0.3 * d), (x + s * 0.3, y + s * 0.3 * d)]
        a.line(pts, stroke=INK, width=s * 0.26)
        a.line(pts, stroke=colour, width=s * 0.14, shadow=False)


def lock(a, x, y, s, colour=STEEL):
    a.path("M%g,%g v%g a%g,%g 0 0 1 %g,0 v%g" % (x - s * 0.22, y, -s * 0.1, s * 0.22, s * 0.22,
                                                 s * 0.44, s * 0.1),
           stroke=INK, width=s * 0.17)
    a.path("M%g,%g v%g a%g,%g 0 0 1 %g,0 v%g" % (x - s * 0.22, y, -s * 0.1, s * 0.22, s * 0.22,
                                                 s * 0.44, s * 0.1),
           stroke=light(colour, 0.4), width=s * 0.08, shadow=False)
    a.rect(x - s * 0.36, y - s * 0.05, s * 0.72, s * 0.5, s * 0.1, fill=YELLOW, width=_w(s))
    a.circle(x, y + s * 0.15, s * 0.07, fill=INK, stroke=None, shadow=False)
    a.rect(x - s * 0.03, y + s * 0.15, s * 0.06, s * 0.16, 0, fill=INK, stroke=None, shadow=False)


def play(a, x, y, s, colour=WHITE, disc=None):
    """A play triangle, on a disc when one is given."""
    if disc:
        a.circle(x, y, s * 0.46, fill=disc, width=_w(s))
    a.poly([(x - s * 0.15, y - s * 0.24), (x + s * 0.27, y), (x - s * 0.15, y + s * 0.24)],
           fill=colour, width=_w(s) * 0.8, shadow=not disc)


def video(a, x, y, s):
    a.rect(x - s * 0.44, y - s * 0.28, s * 0.62, s * 0.56, s * 0.1, fill=RED, width=_w(s))
    a.poly([(x + s * 0.18, y - s * 0.05), (x + s * 0.46, y - s * 0.24), (x + s * 0.46, y + s * 0.24),
            (x + s * 0.18, y + s * 0.05)], fill=RED, width=_w(s))
    play(a, x - s * 0.13, y, s * 0.7)


def bag(a, x, y, s):
    """Shop: a shopping bag."""
    a.path("M%g,%g v%g a%g,%g 0 0 1 %g,0 v%g" % (x - s * 0.16, y - s * 0.1, -s * 0.08, s * 0.16,
                                                 s * 0.16, s * 0.32, s * 0.08),
           stroke=INK, width=s * 0.12)
    a.path("M%g,%g L%g,%g L%g,%g L%g,%g Z" % (x - s * 0.38, y - s * 0.14, x + s * 0.38, y - s * 0.14,
                                             x + s * 0.44, y + s * 0.44, x - s * 0.44, y + s * 0.44),
           fill=WHITE, width=_w(s))
    a.star(x, y + s * 0.15, s * 0.16, fill=YELLOW, width=_w(s) * 0.6, shadow=False)


def calendar(a, x, y, s):
    """Sign-in: a calendar page with a tick."""
    a.rect(x - s * 0.4, y - s * 0.36, s * 0.8, s * 0.76, s * 0.1, fill=WHITE, width=_w(s))
    a.rect(x - s * 0.4, y - s * 0.36, s * 0.8, s * 0.22, s * 0.1, fill=RED, width=_w(s), shadow=False)
    for dx in (-0.2, 0.2):
        a.rect(x + s * dx - s * 0.04, y - s * 0.46, s * 0.08, s * 0.18, s * 0.04, fill=STEEL,
               width=_w(s) * 0.6, shadow=False)
    check(a, x, y + s * 0.13, s * 0.5, GREEN)


def wheel(a, x, y, s):
    """Lucky draw: a prize wheel."""
    r = s * 0.44
    a.circle(x, y, r, fill=WHITE, width=_w(s))
    colours = [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE]
    for i, c in enumerate(colours):
        a0, a1 = math.tau * i / 6, math.tau * (i + 1) / 6
        rr = r * 0.85
        a.path("M%g,%g L%g,%g A%g,%g 0 0 1 %g,%g Z" % (
            x, y, x + rr * math.cos(a0), y + rr * math.sin(a0), rr, rr, x + rr * math.cos(a1),
            y + rr * math.sin(a1)), fill=c, stroke=None, shadow=False)
    a.circle(x, y, r * 0.18, fill=WHITE, width=_w(s) * 0.6, shadow=False)
    a.poly([(x - r * 0.2, y - r * 1.05), (x + r * 0.2, y - r * 1.05), (x, y - r * 0.65)], fill=RED,
           width=_w(s) * 0.6)


def crown(a, x, y, s):
    """VIP: a crown."""
    a.poly([(x - s * 0.42, y + s * 0.3), (x - s * 0.46, y - s * 0.25), (x - s * 0.2, y),
            (x, y - s * 0.38), (x + s * 0.2, y), (x + s * 0.46, y - s * 0.25), (x + s * 0.42, y + s * 0.3)],
           fill=YELLOW, width=_w(s))
    a.rect(x - s * 0.42, y + s * 0.22, s * 0.84, s * 0.14, s * 0.05, fill=ORANGE, width=_w(s))
    for dx, c in ((-0.22, RED), (0, CYAN), (0.22, GREEN)):
        a.circle(x + s * dx, y + s * 0.1, s * 0.06, fill=c, stroke=None, shadow=False)


def gems(a, x, y, s):
    """Buy diamonds: two diamonds."""
    diamond(a, x - s * 0.16, y + s * 0.08, s * 0.62)
    diamond(a, x + s * 0.2, y - s * 0.06, s * 0.7)


def bolt(a, x, y, s, colour=YELLOW):
    """Speed-up: a lightning bolt."""
    a.poly([(x + s * 0.08, y - s * 0.46), (x - s * 0.3, y + s * 0.06), (x - s * 0.02, y + s * 0.06),
            (x - s * 0.1, y + s * 0.46), (x + s * 0.3, y - s * 0.08), (x + s * 0.02, y - s * 0.08)],
           fill=colour, width=_w(s))


def plane_glyph(a, x, y, s, colour=WHITE):
    """Choose a plane: a plane seen from above."""
    half = [(0.0, -0.46), (0.07, -0.4), (0.08, -0.1), (0.46, 0.08), (0.46, 0.18), (0.08, 0.1),
            (0.06, 0.3), (0.2, 0.38), (0.2, 0.46), (0.0, 0.42)]
    pts = half + [(-px, py) for px, py in reversed(half[1:-1])]
    a.poly([(x + px * s, y + py * s) for px, py in pts], fill=colour, width=_w(s))


def clipboard(a, x, y, s):
    """Daily tasks: a clipboard with ticks."""
    a.rect(x - s * 0.34, y - s * 0.4, s * 0.68, s * 0.84, s * 0.08, fill=WHITE, width=_w(s))
    a.rect(x - s * 0.16, y - s * 0.47, s * 0.32, s * 0.14, s * 0.05, fill=STEEL, width=_w(s) * 0.7,
           shadow=False)
    for i in range(3):
        yy = y - s * 0.18 + i * s * 0.22
        check(a, x - s * 0.15, yy, s * 0.2, GREEN)
        a.rect(x - s * 0.02, yy - s * 0.03, s * 0.26, s * 0.06, s * 0.03, fill=STEEL, stroke=None,
               shadow=False)


def map_glyph(a, x, y, s):
    """Map: a folded map with a pin."""
    xs = [x - s * 0.44, x - s * 0.15, x + s * 0.15, x + s * 0.44]
    a.poly([(xs[0], y - s * 0.3), (xs[1], y - s * 0.38), (xs[2], y - s * 0.3), (xs[3], y - s * 0.38),
            (xs[3], y + s * 0.34), (xs[2], y + s * 0.42), (xs[1], y + s * 0.34), (xs[0], y + s * 0.42)],
           fill=CLOUD, width=_w(s))
    a.poly([(xs[1], y - s * 0.38), (xs[2], y - s * 0.3), (xs[2], y + s * 0.42), (xs[1], y + s * 0.34)],
           fill=light(GREEN, 0.3), stroke=None, shadow=False)
    a.circle(x + s * 0.12, y - s * 0.06, s * 0.13, fill=RED, width=_w(s) * 0.7)
    a.poly([(x + s * 0.02, y), (x + s * 0.22, y), (x + s * 0.12, y + s * 0.18)], fill=RED,
           stroke=None, shadow=False)
    a.circle(x + s * 0.12, y - s * 0.06, s * 0.05, fill=WHITE, stroke=None, shadow=False)


def drawer(a, x, y, s):
    """Storage: a box with a lid."""
    a.rect(x - s * 0.4, y - s * 0.12, s * 0.8, s * 0.52, s * 0.06, fill=ORANGE, width=_w(s))
    a.rect(x - s * 0.46, y - s * 0.34, s * 0.92, s * 0.24, s * 0.06, fill=light(ORANGE, 0.3),
           width=_w(s))
    a.rect(x - s * 0.14, y + s * 0.02, s * 0.28, s * 0.1, s * 0.05, fill=INK, stroke=None,
           shadow=False)


def gear(a, x, y, s):
    """Settings: a cog."""
    r, teeth = s * 0.44, 8
    pts = []
    for i in range(teeth * 4):
        ang = math.tau * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.74
        pts.append((x + rr * math.cos(ang), y + rr * math.sin(ang)))
    a.poly(pts, fill=WHITE, width=_w(s))
    a.circle(x, y, r * 0.32, fill=STEEL, width=_w(s) * 0.7, shadow=False)


def landscape(a, x, y, s):
    """Scenes: a framed picture of hills and a sun."""
    a.rect(x - s * 0.44, y - s * 0.34, s * 0.88, s * 0.68, s * 0.08, fill=light(BLUE, 0.4),
           width=_w(s))
    a.circle(x + s * 0.2, y - s * 0.12, s * 0.1, fill=YELLOW, stroke=None, shadow=False)
    a.poly([(x - s * 0.4, y + s * 0.3), (x - s * 0.12, y - s * 0.08), (x + s * 0.1, y + s * 0.16),
            (x + s * 0.22, y + s * 0.04), (x + s * 0.4, y + s * 0.3)], fill=GREEN,
           stroke=dark(GREEN, 0.3), width=_w(s) * 0.5, shadow=False)


def merge(a, x, y, s, colour=WHITE):
    """Automatic merge: two arrows pointing together at a star."""
    for side in (-1, 1):
        a.poly([(x + side * s * 0.48, y - s * 0.2), (x + side * s * 0.26, y),
                (x + side * s * 0.48, y + s * 0.2), (x + side * s * 0.38, y)], fill=colour,
               width=_w(s))
    a.star(x, y, s * 0.24, fill=ORANGE, width=_w(s))


def virus(a, x, y, s, colour=GREEN):
    """Virus mode: a round germ with spikes and a face."""
    r = s * 0.3
    for i in range(8):
        ang = math.tau * i / 8
        a.line([(x + r * math.cos(ang), y + r * math.sin(ang)),
                (x + r * 1.45 * math.cos(ang), y + r * 1.45 * math.sin(ang))], stroke=INK,
               width=s * 0.09)
        a.circle(x + r * 1.5 * math.cos(ang), y + r * 1.5 * math.sin(ang), s * 0.07, fill=colour,
                 width=_w(s) * 0.6)
    a.circle(x, y, r, fill=colour, width=_w(s))
    for dx in (-0.35, 0.35):
        a.circle(x + r * dx, y - r * 0.15, r * 0.18, fill=WHITE, stroke=INK, width=_w(s) * 0.4,
                 shadow=False)
        a.circle(x + r * dx, y - r * 0.12, r * 0.08, fill=INK, stroke=None, shadow=False)
    a.path("M%g,%g Q%g,%g %g,%g" % (x - r * 0.35, y + r * 0.35, x, y + r * 0.6, x + r * 0.35,
                                    y + r * 0.35), stroke=INK, width=_w(s) * 0.6, shadow=False)


def flag(a, x, y, s):
    """Level: a flag on a pole."""
    a.line([(x - s * 0.3, y + s * 0.46), (x - s * 0.3, y - s * 0.44)], stroke=INK, width=s * 0.14)
    a.line([(x - s * 0.3, y + s * 0.46), (x - s * 0.3, y - s * 0.44)], stroke=STEEL, width=s * 0.06,
           shadow=False)
    a.path("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        x - s * 0.28, y - s * 0.44, x, y - s * 0.54, x + s * 0.1, y - s * 0.42, x + s * 0.24,
        y - s * 0.3, x + s * 0.42, y - s * 0.4, x + s * 0.42, y + s * 0.02, x + s * 0.24, y + s * 0.1,
        x + s * 0.1, y - s * 0.02, x, y - s * 0.12, x - s * 0.28, y - s * 0.02), fill=RED,
        width=_w(s))


def infinity(a, x, y, s, colour=WHITE):
    """Endless run: the infinity sign."""
    d = ("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" % (
        x, y, x + s * 0.15, y - s * 0.3, x + s * 0.45, y - s * 0.3, x + s * 0.45, y,
        x + s * 0.45, y + s * 0.3, x + s * 0.15, y + s * 0.3, x, y,
        x - s * 0.15, y - s * 0.3, x - s * 0.45, y - s * 0.3, x - s * 0.45, y,
        x - s * 0.45, y + s * 0.3, x - s * 0.15, y + s * 0.3, x, y))
    a.path(d, stroke=INK, width=s * 0.22)
    a.path(d, stroke=colour, width=s * 0.11, shadow=False)


def coins(a, x, y, s, count=3):
    """A small pile of coins."""
    spots = [(0, 0.12), (-0.24, 0.2), (0.24, 0.2), (-0.12, -0.12), (0.14, -0.1), (0, -0.32)]
    for dx, dy in reversed(spots[:count]):
        coin(a, x + dx * s, y + dy * s, s * (0.62 if count > 1 else 0.9))


def trash(a, x, y, s):
    """Sell: a bin."""
    a.rect(x - s * 0.32, y - s * 0.22, s * 0.64, s * 0.66, s * 0.08, fill=WHITE, width=_w(s))
    a.rect(x - s * 0.4, y - s * 0.36, s * 0.8, s * 0.14, s * 0.05, fill=WHITE, width=_w(s))
    a.rect(x - s * 0.1, y - s * 0.46, s * 0.2, s * 0.1, s * 0.04, fill=WHITE, width=_w(s) * 0.7)
    for dx in (-0.14, 0, 0.14):
        a.line([(x + s * dx, y - s * 0.1), (x + s * dx, y + s * 0.32)], stroke=STEEL,
               width=_w(s) * 0.8, shadow=False)


def skull(a, x, y, s):
    """Boss level: a horned face."""
    for side in (-1, 1):
        a.poly([(x + side * s * 0.2, y - s * 0.2), (x + side * s * 0.44, y - s * 0.48),
                (x + side * s * 0.36, y - s * 0.1)], fill=WHITE, width=_w(s))
    a.circle(x, y + s * 0.02, s * 0.36, fill=RED, width=_w(s))
    for side in (-1, 1):
        a.poly([(x + side * s * 0.06, y - s * 0.04), (x + side * s * 0.24, y - s * 0.12),
                (x + side * s * 0.2, y + s * 0.04)], fill=YELLOW, stroke=INK, width=_w(s) * 0.5,
               shadow=False)
    a.path("M%g,%g Q%g,%g %g,%g" % (x - s * 0.16, y + s * 0.2, x, y + s * 0.1, x + s * 0.16,
                                    y + s * 0.2), stroke=INK, width=_w(s) * 0.8, shadow=False)


def parachute_crate(a, x, y, s):
    """Airdrop: a crate under a parachute."""
    a.path("M%g,%g A%g,%g 0 0 1 %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        x - s * 0.44, y - s * 0.1, s * 0.44, s * 0.36, x + s * 0.44, y - s * 0.1, x + s * 0.22,
        y - s * 0.2, x, y - s * 0.1, x - s * 0.22, y - s * 0.2, x - s * 0.44, y - s * 0.1),
        fill=RED, width=_w(s))
    for dx in (-0.4, -0.05, 0.05, 0.4):
        a.line([(x + s * dx, y - s * 0.12), (x + s * dx * 0.4, y + s * 0.12)], stroke=INK,
               width=_w(s) * 0.5, shadow=False)
    a.rect(x - s * 0.22, y + s * 0.1, s * 0.44, s * 0.36, s * 0.05, fill=ORANGE, width=_w(s))
    a.line([(x - s * 0.22, y + s * 0.28), (x + s * 0.22, y + s * 0.28)], stroke=dark(ORANGE),
           width=_w(s) * 0.8, shadow=False)


def boost(a, x, y, s):
    """More earnings: a coin with an arrow up."""
    coin(a, x - s * 0.08, y + s * 0.08, s * 0.8)
    a.poly([(x + s * 0.28, y - s * 0.46), (x + s * 0.48, y - s * 0.2), (x + s * 0.36, y - s * 0.2),
            (x + s * 0.36, y + s * 0.1), (x + s * 0.2, y + s * 0.1), (x + s * 0.2, y - s * 0.2),
            (x + s * 0.08, y - s * 0.2)], fill=GREEN, width=_w(s))


def cannon(a, x, y, s, colour):
    """A plane's gun, seen from above: twin barrels on a round turret."""
    for dx in (-0.13, 0.13):
        a.rect(x + s * dx - s * 0.07, y - s * 0.46, s * 0.14, s * 0.5, s * 0.05,
               fill=light(colour, 0.3), width=_w(s))
    a.rect(x - s * 0.38, y - s * 0.12, s * 0.76, s * 0.5, s * 0.2, fill=colour, width=_w(s))
    a.circle(x, y + s * 0.13, s * 0.13, fill=light(colour, 0.5), width=_w(s) * 0.6, shadow=False)
