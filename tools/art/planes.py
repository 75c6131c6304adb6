"""The 50 planes, seen from above, nose up, each on a square canvas.

A higher plane is plainly better at a glance: it is longer and wider, its wings sweep back further,
it has more engines, and its body colour moves to the next tier every ten planes:
  1-4 one propeller on the nose, 5-8 two on the wings, 9-12 four;
  13-20 one jet in the tail, 21-30 two in the tail, 31-40 two under the wings, 41-50 four.
"""

from palette import CLOUD, CYAN, INK, ORANGE, PLANE_TIERS, STEEL, WHITE, YELLOW, dark, light
from svg import Art

COUNT = 50


def _wing(a, cx, y, root, span, chord_root, chord_tip, sweep, colour, width):
    for side in (-1, 1):
        a.poly([(cx + side * root, y - chord_root / 2),
                (cx + side * span / 2, y - chord_root / 2 + sweep),
                (cx + side * span / 2, y - chord_root / 2 + sweep + chord_tip),
                (cx + side * root, y + chord_root / 2)], fill=colour, width=width)


def _propeller(a, x, y, span, width):
    a.ellipse(x, y, span / 2, max(2.0, span * 0.07), fill=STEEL, stroke=INK, width=width * 0.6,
              opacity=0.85)
    a.circle(x, y, span * 0.1, fill=WHITE, width=width * 0.6, shadow=False)


def _flame(a, x, y, r):
    a.ellipse(x, y + r * 1.2, r * 0.8, r * 1.6, fill=ORANGE, stroke=None, opacity=0.9, shadow=False)
    a.ellipse(x, y + r * 0.9, r * 0.45, r * 0.9, fill=YELLOW, stroke=None, shadow=False)


def plane(n, size=256):
    a = Art(size, size, shadow=size * 0.03)
    t = (n - 1) / (COUNT - 1)
    k = (n - 1) % 10
    body = PLANE_TIERS[(n - 1) // 10]
    trim = light(body, 0.55)
    cx, cy = size / 2, size / 2
    u = size / 256
    length = (112 + 122 * t) * u
    w = max(2.0, (3.2 + 1.6 * t) * u)  # outline width
    prop = n <= 12
    nose, tail = cy - length / 2, cy + length / 2
    fus = length * (0.15 if prop else 0.11 + 0.05 * t)

    # Wings: straight and wide on propeller planes, swept ever further back on jets.
    if prop:
        span, wy, c_root, c_tip, sweep = length * (1.05 + 0.12 * t), cy - length * 0.1, \
            length * 0.26, length * 0.2, length * 0.02
    else:
        jt = (n - 13) / (COUNT - 13)
        span = length * (0.74 + 0.22 * jt)
        wy, c_root = cy - length * 0.02, length * (0.36 + 0.06 * jt)
        c_tip, sweep = length * (0.12 - 0.04 * jt), length * (0.18 + 0.12 * jt)
    span = min(span, size - 10 * u)
    # Engines that hang under the wings are drawn before the wings, then the wings over their backs.
    pods = []
    if 5 <= n <= 8:
        pods = [0.3]
    elif 9 <= n <= 12:
        pods = [0.22, 0.38]
    elif 31 <= n <= 40:
        pods = [0.28]
    elif n >= 41:
        pods = [0.2, 0.36]
    _wing(a, cx, wy, fus * 0.4, span, c_root, c_tip, sweep, body, w)
    # A trim band on each wing tip; more plates with each step inside the tier.
    for side in (-1, 1):
        tip = cx + side * span / 2
        a.poly([(tip - side * span * 0.1, wy - c_root / 2 + sweep * 0.8),
                (tip, wy - c_root / 2 + sweep), (tip, wy - c_root / 2 + sweep + c_tip),
                (tip - side * span * 0.1, wy - c_root / 2 + sweep * 0.8 + c_tip * 1.1)],
               fill=trim, stroke=INK, width=w * 0.6, shadow=False)
    for p in pods:
        for side in (-1, 1):
            px = cx + side * span * p
            frac = (span * p - fus * 0.4) / (span / 2 - fus * 0.4)
            lead = wy - c_root / 2 + sweep * frac
            if prop:
                a.rect(px - fus * 0.28, lead - length * 0.06, fus * 0.56, length * 0.2, fus * 0.2,
                       fill=light(body, 0.25), width=w * 0.8)
                _propeller(a, px, lead - length * 0.07, length * 0.26, w)
            else:
                pw = fus * 0.5
                a.rect(px - pw / 2, lead - length * 0.1, pw, length * 0.24, pw * 0.45, fill=STEEL,
                       width=w * 0.8)
                a.ellipse(px, lead - length * 0.1 + pw * 0.3, pw * 0.32, pw * 0.2, fill=INK,
                          stroke=None, shadow=False)
    # Tailplane.
    tail_span = length * (0.42 if prop else 0.36 + 0.06 * t)
    _wing(a, cx, tail - length * 0.1, fus * 0.3, tail_span, length * 0.13, length * 0.09,
          length * (0.01 if prop else 0.06), body, w)
    # Jets in the tail, with their flames.
    tail_jets = 1 if 13 <= n <= 20 else 2 if 21 <= n <= 30 else 0
    for j in range(tail_jets):
        jx = cx if tail_jets == 1 else cx + (j - 0.5) * fus * 0.6
        _flame(a, jx, tail - length * 0.02, fus * 0.22)
    # The fuselage: a rounded nose, a tapering tail.
    half = fus / 2
    a.path("M%g,%g C%g,%g %g,%g %g,%g L%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g L%g,%g C%g,%g %g,%g %g,%g Z" % (
        cx, nose,
        cx + half, nose, cx + half, nose + fus * 0.5, cx + half, nose + fus * 1.1,
        cx + half * 0.85, tail - length * 0.12,
        cx + half * 0.55, tail, cx, tail,
        cx, tail,
        cx - half * 0.55, tail, cx - half * 0.85, tail - length * 0.12,
        cx - half, nose + fus * 1.1,
        cx - half, nose + fus * 0.5, cx - half, nose, cx, nose), fill=body, width=w)
    # A light stripe down the back, and one band per step of the tier.
    a.rect(cx - fus * 0.12, nose + fus * 1.3, fus * 0.24, length * 0.55, fus * 0.12, fill=trim,
           stroke=None, shadow=False)
    for i in range(k // 3 + 1):
        by = tail - length * (0.24 + i * 0.06)
        a.rect(cx - half * 0.8, by, fus * 0.8, length * 0.025, length * 0.012, fill=WHITE,
               stroke=None, opacity=0.85, shadow=False)
    # Tail fin seen from above: a dark line along the tail.
    a.line([(cx, tail - length * 0.18), (cx, tail - length * 0.01)], stroke=dark(body, 0.3),
           width=max(2.0, fus * 0.18), shadow=False)
    # Cockpit glass.
    a.ellipse(cx, nose + fus * (1.0 if prop else 1.3), half * 0.62, fus * (0.5 if prop else 0.75),
              fill=CYAN, width=w * 0.7, shadow=False)
    a.ellipse(cx - half * 0.2, nose + fus * (0.85 if prop else 1.1), half * 0.2, fus * 0.2,
              fill=CLOUD, stroke=None, shadow=False)
    if n <= 4:
        _propeller(a, cx, nose + 1.5 * u, length * 0.42, w)
    if n >= 41:
        # The largest jets carry a gold star on each wing.
        for side in (-1, 1):
            a.star(cx + side * span * 0.28, wy + c_root * 0.1 + sweep * 0.55, length * 0.045,
                   fill=YELLOW, width=w * 0.5, shadow=False)
    return a
