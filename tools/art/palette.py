"""The game's colours, in one place: every picture the art tool draws takes its colours from here.

Change a colour here and run scripts/art to draw every picture again. Shades (a lighter top, a
darker lip) are mixes of these with WHITE or INK, never new colours.
"""

SKY = "#16285C"      # the dark blue sky behind everything (the renderer clears to it too)
NIGHT = "#0E1838"    # deeper sky, panels and slots
INK = "#0B1230"      # outlines and drop shadows
WHITE = "#FFFFFF"
CLOUD = "#DCE8FF"    # clouds, glass, light panels
STEEL = "#8C9BB8"    # metal, greyed-out parts, propellers
BLUE = "#3A86FF"
CYAN = "#35D6F0"
GREEN = "#3DD68C"
YELLOW = "#FFD23F"
ORANGE = "#FF9F1C"
RED = "#FF4D5E"
PURPLE = "#9B5DE5"
PINK = "#F15BB5"

# The planes' body colour changes every ten planes, so the tier reads at a glance.
PLANE_TIERS = [GREEN, BLUE, PURPLE, RED, YELLOW]


def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def light(c, t=0.35):
    return mix(c, WHITE, t)


def dark(c, t=0.35):
    return mix(c, INK, t)
