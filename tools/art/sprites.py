"""Every picture the game names, by sprite name: its pixel size and how it is drawn.

The size is the one its template draws it at (a UI rectangle, a world sprite's size); world
sprites that the board scales down are drawn larger, so they stay sharp. A new template that names
a sprite adds one line here (the battle's cubes, viruses, bullets and effects will), and
scripts/art draws it; tools/sprite_check fails until it exists.
"""

import math

import icons
import planes
import venom
import virusmap
from palette import (BLUE, CLOUD, CYAN, GREEN, INK, NIGHT, ORANGE, PINK, PLANE_TIERS, PURPLE, RED, SKY,
                     STEEL, WHITE, YELLOW, dark, light, mix)
from svg import Art


def button(w, h, colour, icon=None, at=None, icon_size=None, shape="rounded"):
    """A cartoon button: a body over a darker lip, a gloss on top, an icon that says what it does.

    `at` is where the icon stands in fractions of the button (labels take the rest);
    `shape` is "rounded" or "pill"."""
    a = Art(w, h)
    m = a.shadow * 1.8  # room for the shadow
    bw, bh = w - m * 1.4, h - m * 1.6
    r = bh / 2 if shape == "pill" else min(bw, bh) * 0.24
    lip = bh * 0.09
    a.rect(m * 0.3, m * 0.3, bw, bh, r, fill=dark(colour, 0.3))
    a.rect(m * 0.3, m * 0.3, bw, bh - lip, r, fill=colour, stroke=None, shadow=False)
    a.rect(m * 0.3 + r * 0.4, m * 0.3 + bh * 0.07, bw - r * 0.8, bh * 0.3, min(r, bh * 0.15),
           fill=WHITE, stroke=None, opacity=0.22, shadow=False)
    if icon:
        fx, fy = at or (0.5, 0.4)
        s = icon_size or min(bw, bh) * 0.55
        icon(a, m * 0.3 + bw * fx, m * 0.3 + (bh - lip) * fy, s)
    return a


def side_button(colour, icon):
    # 150 x 110: the icon above, the label below it.
    return lambda: button(150, 110, colour, icon, at=(0.5, 0.33), icon_size=52)


def panel(w, h, colour=NIGHT, border=CLOUD, radius=None, alpha=1.0, header=None):
    a = Art(w, h)
    m = a.shadow * 1.6
    r = radius if radius is not None else min(w, h) * 0.12
    a.rect(m * 0.3, m * 0.3, w - m * 1.4, h - m * 1.6, r, fill=colour, stroke=border,
           width=max(2.0, min(w, h) * 0.02), opacity=alpha)
    if header:
        a.rect(m * 0.3 + r * 0.5, m * 0.3 + r * 0.3, w - m * 1.4 - r, h * 0.16, r * 0.5, fill=header,
               stroke=None, shadow=False)
    return a


def tinted_panel(w, h):
    """White, for a picture the template tints (the tint gives its colour)."""
    a = Art(w, h, shadow=0)
    a.rect(1, 1, w - 2, h - 2, min(w, h) * 0.3, fill=WHITE, stroke=None)
    return a


def icon_only(s, icon, **k):
    def draw():
        a = Art(s, s)
        icon(a, s * 0.47, s * 0.47, s * 0.86, **k)
        return a
    return draw


def _frame(w, h, colour):
    """A rounded outline around a tile, open in the middle."""
    a = Art(w, h, shadow=0)
    a.rect(6, 6, w - 12, h - 12, min(w, h) * 0.2, fill=None, stroke=colour, width=10)
    return a


def notice_dot():
    a = Art(36, 36, shadow=1.5)
    a.circle(17, 17, 14, fill=RED, stroke=WHITE, width=3)
    a.rect(15.5, 9, 3, 10, 1.5, fill=WHITE, stroke=None, shadow=False)
    a.circle(17, 23, 1.8, fill=WHITE, stroke=None, shadow=False)
    return a


def level_cell(w, h, colour, border):
    a = Art(w, h)
    m = a.shadow * 1.6
    a.rect(m * 0.3, m * 0.3, w - m * 1.4, h - m * 1.6, (h - m * 1.6) * 0.3, fill=colour,
           stroke=border, width=4)
    return a


def plane_frame():
    a = Art(200, 200, shadow=0)
    a.circle(100, 100, 92, fill=light(BLUE, 0.2), stroke=None, opacity=0.35)
    a.circle(100, 100, 92, stroke=CLOUD, width=6, opacity=0.9)
    a.circle(100, 100, 80, stroke=WHITE, width=2, opacity=0.5, dash="10,8")
    return a


def speed_rays(size=200):
    """The speed-up's burst: rays and a ring (around the plane, or over the screen when bought)."""
    a = Art(size, size, shadow=0)
    k = size / 200
    c = size / 2
    for i in range(12):
        ang = math.tau * i / 12
        x0, y0 = c + 52 * k * math.cos(ang), c + 52 * k * math.sin(ang)
        x1, y1 = c + 96 * k * math.cos(ang), c + 96 * k * math.sin(ang)
        a.line([(x0, y0), (x1, y1)], stroke=YELLOW if i % 2 else ORANGE, width=8 * k, opacity=0.85)
    a.circle(c, c, 48 * k, stroke=YELLOW, width=5 * k, opacity=0.7)
    return a


def stars_sheet():
    """The sparkle over the sky: small white stars in the upper part of the screen."""
    import random
    rnd = random.Random(7)
    a = Art(1080, 1920, shadow=0)
    for _ in range(60):
        x, y = rnd.uniform(20, 1060), rnd.uniform(130, 900)
        r = rnd.uniform(2, 7)
        if rnd.random() < 0.3:
            a.star(x, y, r * 1.8, points=4, inner=0.3, fill=WHITE, stroke=None)
        else:
            a.circle(x, y, r * 0.5, fill=WHITE, stroke=None)
    return a


# The six airfields' backdrops. They lie over the board, so the middle stays clear: clouds along
# the top and the sides, and a strip of land at the foot of the screen, each in its own colours.
SCENES = [
    (GREEN, CLOUD, None),
    (BLUE, CLOUD, YELLOW),
    (ORANGE, light(PINK, 0.5), ORANGE),
    (PURPLE, light(PURPLE, 0.6), CLOUD),
    (CYAN, WHITE, None),
    (RED, light(ORANGE, 0.6), YELLOW),
]


def scene(i):
    def draw():
        ground, cloud, sun = SCENES[i]
        a = Art(1080, 1920, shadow=8)
        if sun:
            a.circle(930, 230, 70, fill=sun, stroke=None, opacity=0.9)
        import random
        rnd = random.Random(100 + i)
        for x, y in ((90, 260), (980, 420), (60, 1280), (1010, 1120)):
            s = rnd.uniform(0.8, 1.2)
            for dx, dy, r in ((-50, 10, 36), (0, -10, 50), (55, 8, 38), (0, 20, 34)):
                a.circle(x + dx * s, y + dy * s, r * s, fill=mix(SKY, cloud, 0.35), stroke=None)
        # The land: a rounded hill line, a darker band, runway marks.
        hill = "M0,1740 Q270,%d 540,1730 T1080,%d L1080,1920 L0,1920 Z" % (1690 - 20 * i, 1720)
        a.path(hill, fill=dark(ground, 0.45), stroke=None)
        a.rect(0, 1820, 1080, 100, 0, fill=dark(ground, 0.6), stroke=None, shadow=False)
        for x in range(40, 1080, 160):
            a.rect(x, 1862, 90, 14, 7, fill=WHITE, stroke=None, opacity=0.5, shadow=False)
        return a
    return draw


def place(line=False):
    def draw():
        a = Art(240, 190, shadow=0 if line else 5)
        if line:
            a.rect(6, 6, 228, 178, 34, stroke=GREEN, width=8)
            a.rect(6, 6, 228, 178, 34, stroke=WHITE, width=2, opacity=0.8)
        else:
            a.rect(10, 10, 216, 164, 30, fill=mix(NIGHT, BLUE, 0.25), stroke=INK, width=4)
            a.rect(26, 24, 184, 136, 20, stroke=light(BLUE, 0.2), width=3, dash="16,10",
                   opacity=0.6, shadow=False)
            a.circle(118, 92, 30, stroke=light(BLUE, 0.2), width=3, opacity=0.35, shadow=False)
        return a
    return draw


def gift(colour, ribbon, mark=None):
    def draw():
        a = Art(160, 160)
        a.rect(22, 62, 112, 86, 12, fill=colour)
        a.rect(14, 40, 128, 32, 10, fill=light(colour, 0.25))
        a.rect(68, 40, 20, 108, 4, fill=ribbon, stroke=INK, width=3, shadow=False)
        for side in (-1, 1):
            a.ellipse(78 + side * 20, 30, 20, 12, fill=ribbon, width=3,
                      transform="rotate(%d %d 30)" % (side * 25, 78 + side * 20))
        a.circle(78, 36, 9, fill=ribbon, width=3, shadow=False)
        if mark:
            mark(a, 44, 108, 34)
        return a
    return draw


def coin_frame(i):
    def draw():
        a = Art(100, 100)
        icons.coin(a, 48, 48, 86, squash=abs(math.cos(math.pi * i / 6)))
        return a
    return draw


def weapon(colour):
    return icon_only(128, icons.cannon, colour=colour)


def bullet(body, glow):
    """The main gun's shot: a rounded bolt with a bright core, pointing up."""
    a = Art(28, 64, shadow=0)
    a.rect(4, 2, 20, 60, 10, fill=glow, stroke=None, opacity=0.45)
    a.rect(8, 6, 12, 52, 6, fill=body, stroke=None)
    a.rect(11, 10, 6, 30, 3, fill=WHITE, stroke=None, opacity=0.85)
    return a


def hit_light():
    """White, for the hit flashes the effects tint: a soft disc with four rays."""
    a = Art(96, 96, shadow=0)
    a.circle(48, 48, 40, fill=WHITE, stroke=None, opacity=0.25)
    a.star(48, 48, 44, points=4, inner=0.18, fill=WHITE, stroke=None, opacity=0.9)
    a.circle(48, 48, 14, fill=WHITE, stroke=None)
    return a


def venom_bomb():
    """A virus bursting: a ring of blobs around a bright centre."""
    a = Art(192, 192, shadow=0)
    for k in range(8):
        ang = k * math.pi / 4
        a.circle(96 + 62 * math.cos(ang), 96 + 62 * math.sin(ang), 18, fill=GREEN, stroke=None, opacity=0.8)
    a.circle(96, 96, 46, fill=light(GREEN, 0.4), stroke=None, opacity=0.9)
    a.circle(96, 96, 22, fill=WHITE, stroke=None)
    return a


def revive_wave():
    """The revive's shock wave: a bright ring."""
    a = Art(400, 400, shadow=0)
    a.circle(200, 200, 180, fill=None, stroke=CYAN, width=26, opacity=0.7)
    a.circle(200, 200, 150, fill=None, stroke=WHITE, width=8, opacity=0.8)
    return a


def orb(size, body, core, rays=0):
    """A glowing ball: a halo, a body, a bright core; `rays` spikes for the thunder ball."""
    a = Art(size, size, shadow=0)
    c = size / 2
    a.circle(c, c, c * 0.95, fill=body, stroke=None, opacity=0.35)
    if rays:
        a.star(c, c, c * 0.9, points=rays, inner=0.45, fill=core, stroke=None, opacity=0.8)
    a.circle(c, c, c * 0.62, fill=body, stroke=None)
    a.circle(c * 0.85, c * 0.8, c * 0.25, fill=WHITE, stroke=None, opacity=0.8)
    return a


def flame():
    """The fire ball: a drop of flame pointing up."""
    a = Art(48, 64, shadow=0)
    a.path("M24 2 C38 22 44 34 44 44 A20 20 0 0 1 4 44 C4 34 10 22 24 2 Z", fill=ORANGE, stroke=None)
    a.path("M24 20 C32 32 34 38 34 46 A10 10 0 0 1 14 46 C14 38 16 32 24 20 Z", fill=YELLOW, stroke=None)
    return a


def beam():
    """The laser: a bright band, stretched to the beam's size."""
    a = Art(64, 64, shadow=0)
    a.rect(0, 0, 64, 64, 0, fill=CYAN, stroke=None, opacity=0.55)
    a.rect(18, 0, 28, 64, 0, fill=WHITE, stroke=None, opacity=0.9)
    return a


def rocket():
    a = Art(32, 72, shadow=0)
    a.path("M16 2 C26 14 26 30 26 52 L6 52 C6 30 6 14 16 2 Z", fill=CLOUD, stroke=INK, width=2)
    a.poly([(6, 40), (0, 60), (6, 56)], fill=RED, stroke=None)
    a.poly([(26, 40), (32, 60), (26, 56)], fill=RED, stroke=None)
    a.path("M10 54 L22 54 L16 70 Z", fill=ORANGE, stroke=None)
    a.circle(16, 22, 5, fill=BLUE, stroke=None)
    return a


def blast(colour):
    a = Art(200, 200, shadow=0)
    a.circle(100, 100, 96, fill=colour, stroke=None, opacity=0.35)
    a.star(100, 100, 94, points=10, inner=0.6, fill=colour, stroke=None, opacity=0.7)
    a.circle(100, 100, 46, fill=WHITE, stroke=None, opacity=0.85)
    return a


def cube(colour):
    """A numbered cube of the battle's walls: a rounded block with a light bevel; the number is a label."""
    def draw():
        a = Art(213, 213, shadow=3)
        a.rect(8, 8, 193, 193, 30, fill=dark(colour, 0.25), width=5)
        a.rect(16, 14, 177, 168, 24, fill=colour, stroke=None, shadow=False)
        a.rect(28, 22, 153, 44, 18, fill=WHITE, stroke=None, opacity=0.25, shadow=False)
        return a
    return draw


def boss_cube(colour, horns):
    """A wall boss: a wide armoured block three cubes across with angry eyes; its hit points are a label."""
    def draw():
        a = Art(639, 320, shadow=4)
        a.rect(8, 8, 623, 304, 44, fill=dark(colour, 0.3), width=6)
        a.rect(20, 18, 599, 270, 36, fill=colour, stroke=None, shadow=False)
        a.rect(44, 30, 551, 52, 24, fill=WHITE, stroke=None, opacity=0.22, shadow=False)
        for k in range(horns):
            x = 90 + k * (460 / max(1, horns - 1)) if horns > 1 else 320
            a.poly([(x - 26, 24), (x, -2 + 14), (x + 26, 24)], fill=light(colour, 0.4), width=4)
        for cx in (200, 439):
            a.ellipse(cx, 118, 46, 30, fill=WHITE, width=5)
            a.circle(cx, 122, 16, fill=INK, stroke=None, shadow=False)
        a.line([(146, 72), (250, 100)], stroke=INK, width=12)
        a.line([(493, 72), (389, 100)], stroke=INK, width=12)
        return a
    return draw


def boss_error():
    """The sprint warning over a boss: a red glow with a hot rim, faded in and out."""
    a = Art(639, 320, shadow=0)
    a.rect(4, 4, 631, 312, 46, fill=RED, stroke=YELLOW, width=10, opacity=0.55)
    return a


def boss_hit_light():
    """White, for the flash over a boss that is hit."""
    a = Art(639, 320, shadow=0)
    a.rect(8, 8, 623, 304, 44, fill=WHITE, stroke=None, opacity=0.8)
    return a


def boss_tip():
    """The column a boss is about to fill with cubes: a red lane with arrows pointing down."""
    a = Art(213, 1920, shadow=0)
    a.rect(6, 0, 201, 1920, 30, fill=RED, stroke=None, opacity=0.18)
    a.rect(6, 0, 10, 1920, 0, fill=RED, stroke=None, opacity=0.5)
    a.rect(197, 0, 10, 1920, 0, fill=RED, stroke=None, opacity=0.5)
    for k in range(4):
        y = 420 + k * 300
        a.poly([(56, y), (157, y), (106, y + 90)], fill=RED, stroke=YELLOW, width=6, opacity=0.8)
    return a


def cube_hit_light():
    """White, for the flash over a cube that is hit."""
    a = Art(213, 213, shadow=0)
    a.rect(8, 8, 197, 197, 30, fill=WHITE, stroke=None, opacity=0.8)
    return a


def finish_line():
    """The end of a level: a checkered band across the screen."""
    a = Art(1080, 120, shadow=2)
    a.rect(4, 10, 1072, 100, 20, fill=WHITE, width=4)
    for i in range(27):
        for j in range(2):
            if (i + j) % 2 == 0:
                a.rect(14 + i * 39, 22 + j * 38, 39, 38, 0, fill=INK, stroke=None, shadow=False)
    return a


def plane_glow():
    """A soft light under the battle plane's model."""
    a = Art(128, 128, shadow=0)
    a.circle(64, 64, 60, fill=CYAN, stroke=None, opacity=0.18)
    a.circle(64, 64, 36, fill=WHITE, stroke=None, opacity=0.2)
    return a


def gun_fire():
    """The muzzle flash: a short flame pointing up."""
    a = Art(48, 64, shadow=0)
    a.path("M24 0 C34 20 40 36 40 48 A16 16 0 0 1 8 48 C8 36 14 20 24 0 Z", fill=YELLOW, stroke=None, opacity=0.8)
    a.path("M24 20 C30 32 32 40 32 48 A8 8 0 0 1 16 48 C16 40 18 32 24 20 Z", fill=WHITE, stroke=None)
    return a


def plane_tail():
    """The engine trail: a fading streak pointing down."""
    a = Art(48, 128, shadow=0)
    a.path("M8 0 L40 0 L28 128 L20 128 Z", fill=CYAN, stroke=None, opacity=0.45)
    a.path("M18 0 L30 0 L25 96 L23 96 Z", fill=WHITE, stroke=None, opacity=0.8)
    return a


def plane_shield():
    """The shield pickup on the plane: a bright bubble."""
    a = Art(256, 256, shadow=0)
    a.circle(128, 128, 120, fill=CYAN, stroke=WHITE, width=8, opacity=0.35)
    a.circle(96, 90, 26, fill=WHITE, stroke=None, opacity=0.6)
    return a


def weapon_mount():
    """The bar that carries the two side weapons under the plane."""
    a = Art(256, 64, shadow=2)
    a.rect(8, 22, 240, 20, 10, fill=STEEL, width=3)
    a.circle(28, 32, 18, fill=dark(STEEL, 0.2), width=3)
    a.circle(228, 32, 18, fill=dark(STEEL, 0.2), width=3)
    a.circle(128, 32, 12, fill=CLOUD, width=3)
    return a


def weapon_pod(colour, mark):
    """A side weapon: a pod with the colour and the mark of its shot."""
    a = Art(96, 128, shadow=2)
    a.path("M48 4 C70 20 76 44 76 92 L20 92 C20 44 26 20 48 4 Z", fill=colour, width=3)
    a.rect(30, 88, 36, 30, 8, fill=dark(colour, 0.3), width=3)
    mark(a)
    return a


def wingman():
    """The wingman: a small plane of the first tier, seen from above."""
    return planes.plane(3, 160)


def laser_glow():
    a = Art(128, 128, shadow=0)
    a.circle(64, 64, 58, fill=CYAN, stroke=None, opacity=0.3)
    a.star(64, 64, 56, points=8, inner=0.3, fill=WHITE, stroke=None, opacity=0.7)
    a.circle(64, 64, 18, fill=WHITE, stroke=None)
    return a


def luck_wheel():
    """The luck wheel's disc: six sectors of alternating colours, sector 0 at the top."""
    size = 760
    a = Art(size, size)
    c = size / 2
    r = c - a.shadow * 2
    colours = [ORANGE, BLUE, GREEN, PURPLE, RED, CYAN]
    for i in range(6):
        a0 = math.radians(90 - 30 - 60 * i)
        a1 = math.radians(90 + 30 - 60 * i)
        pts = [(c, c)] + [(c + r * math.cos(a0 + (a1 - a0) * t / 8), c - r * math.sin(a0 + (a1 - a0) * t / 8))
                          for t in range(9)]
        a.poly(pts, fill=colours[i], stroke=WHITE, width=6, shadow=(i == 0))
    a.circle(c, c, r, stroke=YELLOW, width=14)
    a.circle(c, c, r * 0.18, fill=YELLOW, stroke=WHITE, width=6)
    return a


def venom_item(colour, glyph):
    """A virus-battle pickup: a glossy bubble in its kind's colour round the glyph of its effect."""
    a = Art(112, 112)
    a.circle(54, 54, 48, fill=light(colour, 0.55), stroke=colour, width=6)
    glyph(a, 54, 56, 58)
    a.ellipse(38, 30, 16, 9, fill=WHITE, stroke=None, opacity=0.6, shadow=False)
    return a


def _arrow(a, x, y, s, colour, up):
    d = -1 if up else 1
    a.poly([(x, y + d * s * 0.5), (x - s * 0.32, y), (x - s * 0.12, y), (x - s * 0.12, y - d * s * 0.45),
            (x + s * 0.12, y - d * s * 0.45), (x + s * 0.12, y), (x + s * 0.32, y)], fill=colour, width=3)


def _venom_items():
    """The pickups of the virus battle by kind (their world picture is also their display icon)."""
    def virus_with(colour, arrow=None, ring=None):
        def glyph(a, x, y, s):
            icons.virus(a, x - (s * 0.1 if arrow else 0), y, s * (0.9 if arrow else 1.0), colour)
            if arrow:
                _arrow(a, x + s * 0.36, y, s * 0.5, arrow[0], arrow[1])
            if ring:
                a.circle(x, y, s * 0.5, fill=None, stroke=ring, width=5)
        return glyph
    return {
        "venom_item_1": lambda: venom_item(BLUE, virus_with(GREEN, (BLUE, False))),
        "venom_item_2": lambda: venom_item(ORANGE, lambda a, x, y, s: icons.bolt(a, x, y, s, YELLOW)),
        "venom_item_3": lambda: venom_item(RED, lambda a, x, y, s: a.star(x, y, s * 0.46, fill=YELLOW)),
        "venom_item_4": lambda: venom_item(YELLOW, lambda a, x, y, s: icons.coin(a, x, y, s * 0.85)),
        "venom_item_5": lambda: venom_item(STEEL, lambda a, x, y, s: icons.plane_glyph(a, x, y, s, CLOUD)),
        "venom_item_6": lambda: venom_item(RED, virus_with(RED, (RED, True))),
        "venom_item_7": lambda: venom_item(PURPLE, virus_with(PURPLE)),
        "venom_item_8": lambda: venom_item(CYAN, lambda a, x, y, s: a.circle(x, y, s * 0.4, fill=WHITE,
                                                                             stroke=CYAN, width=8)),
        "venom_item_9": lambda: venom_item(STEEL, virus_with(GREEN, ring=CYAN)),
        "venom_itemicon_bg": lambda: panel(220, 96, NIGHT, CLOUD, radius=30, alpha=0.8),
    }


def _warning(w, h, colour, mark):
    """A warning banner: a dark band edged in its colour, with a sign at each end."""
    a = Art(w, h)
    a.rect(6, h * 0.18, w - 12, h * 0.64, h * 0.2, fill=dark(colour, 0.55), stroke=colour, width=6)
    for x in (h * 0.5, w - h * 0.5):
        mark(a, x, h * 0.5, h * 0.5)
    a.rect(h, h * 0.42, w - 2 * h, h * 0.16, h * 0.08, fill=colour, stroke=None, shadow=False)
    return a


def _exclaim(colour):
    def mark(a, x, y, s):
        a.poly([(x, y - s * 0.55), (x + s * 0.55, y + s * 0.45), (x - s * 0.55, y + s * 0.45)], fill=colour, width=3)
        a.rect(x - s * 0.06, y - s * 0.25, s * 0.12, s * 0.4, s * 0.05, fill=INK, stroke=None, shadow=False)
        a.circle(x, y + s * 0.3, s * 0.07, fill=INK, stroke=None, shadow=False)
    return mark


def _venom_display():
    """The virus battle display's own pictures."""
    def virus_mark(colour):
        return lambda a, x, y, s: icons.virus(a, x, y, s, colour)

    def pause():
        a = button(110, 110, STEEL)
        a.rect(36, 28, 12, 40, 4, fill=WHITE, stroke=None, shadow=False)
        a.rect(58, 28, 12, 40, 4, fill=WHITE, stroke=None, shadow=False)
        return a

    def full(colour, alpha):
        a = Art(108, 192, shadow=0)
        a.rect(0, 0, 108, 192, 0, fill=colour, stroke=None, opacity=alpha)
        return a

    def bar(colour):
        a = Art(720, 40, shadow=0)
        a.rect(2, 4, 716, 32, 16, fill=colour, stroke=None)
        return a

    return {
        "venom_level_cell": lambda: level_cell(110, 110, SKY, CLOUD),
        "venom_level_cell_cur": lambda: level_cell(130, 130, GREEN, YELLOW),
        "venom_boss_icon": icon_only(100, icons.skull),
        "venom_progress_bg": lambda: bar(dark(NIGHT, 0.2)),
        "venom_progress_fill": lambda: bar(GREEN),
        "venom_btn_pause": pause,
        "venom_tip_bg": lambda: full(RED, 0.5),
        "venom_mark": lambda: full(NIGHT, 0.45),
        "venom_boss_skill": lambda: full(RED, 0.6),
        "boss_warning_en": lambda: _warning(800, 200, RED, _exclaim(YELLOW)),
        "boss_warning_kor": lambda: _warning(800, 200, RED, _exclaim(YELLOW)),
        "boss_lastwave_en": lambda: _warning(700, 160, ORANGE, virus_mark(GREEN)),
        "boss_lastwave_kor": lambda: _warning(700, 160, ORANGE, virus_mark(GREEN)),
    }
# The battle display, the result screen and the battle backdrops.
BACKDROPS = {
    # number: (sky, land or sea, detail); 4 is the gold level's, 6 the endless run's.
    1: (mix(SKY, GREEN, 0.25), GREEN, CLOUD),
    2: (mix(SKY, BLUE, 0.35), BLUE, CYAN),
    3: (mix(SKY, ORANGE, 0.25), ORANGE, YELLOW),
    4: (mix(SKY, YELLOW, 0.2), YELLOW, ORANGE),
    6: (mix(NIGHT, PURPLE, 0.3), PURPLE, PINK),
}


def backdrop_far(n):
    """The far layer of a battle backdrop: ground patches on the sky, seen from high up. The tile
    repeats top to bottom, so nothing crosses its upper or lower edge."""
    def draw():
        import random
        rnd = random.Random(n)
        sky, land, detail = BACKDROPS[n]
        a = Art(960, 960, shadow=0)
        a.rect(0, 0, 960, 960, 0, fill=sky, stroke=None)
        for _ in range(7):
            x, y = rnd.uniform(60, 900), rnd.uniform(140, 820)
            rx, ry = rnd.uniform(50, 130), rnd.uniform(40, 110)
            a.ellipse(x, y, rx, ry, fill=mix(sky, land, 0.45), stroke=None)
            a.ellipse(x, y, rx * 0.55, ry * 0.5, fill=mix(sky, land, 0.7), stroke=None)
        for _ in range(40):
            x, y = rnd.uniform(10, 950), rnd.uniform(20, 940)
            a.circle(x, y, rnd.uniform(1.5, 4), fill=detail, stroke=None, opacity=0.5)
        return a
    return draw


def backdrop_near(n):
    """The near layer: a few see-through clouds that drift past faster than the ground."""
    def draw():
        import random
        rnd = random.Random(100 + n)
        _, _, detail = BACKDROPS[n]
        a = Art(960, 960, shadow=0)
        for _ in range(4):
            x, y = rnd.uniform(80, 880), rnd.uniform(150, 810)
            for dx, dy, r in ((0, 0, 70), (-60, 15, 50), (60, 12, 55), (25, -30, 45)):
                a.circle(x + dx, y + dy, r * rnd.uniform(0.8, 1.1), fill=mix(CLOUD, detail, 0.15), stroke=None,
                         opacity=0.28)
        return a
    return draw


def badge_ring():
    """The power-up badge's draining ring: white, filled round by the time left."""
    a = Art(150, 150, shadow=0)
    a.circle(75, 75, 66, stroke=WHITE, width=10, opacity=0.85)
    return a


def battle_clock():
    """The gold level's clock face: a white dial with twelve ticks in a gold ring."""
    a = Art(240, 240)
    a.circle(120, 120, 108, fill=YELLOW, stroke=mix(ORANGE, NIGHT, 0.3), width=8)
    a.circle(120, 120, 88, fill=WHITE)
    for k in range(12):
        t = math.radians(k * 30)
        inner = 70 if k % 3 else 62
        a.line([(120 + inner * math.sin(t), 120 - inner * math.cos(t)),
                (120 + 82 * math.sin(t), 120 - 82 * math.cos(t))], stroke=NIGHT, width=6 if k % 3 == 0 else 3)
    return a


def clock_needle():
    """The clock's needle, pointing up from the dial's centre (its pivot is the picture's middle)."""
    a = Art(24, 110, shadow=0)
    a.poly([(12, 4), (20, 55), (12, 62), (4, 55)], fill=RED)
    a.circle(12, 55, 8, fill=NIGHT)
    return a


def warning_sign():
    """The boss warning: a red band with a skull between two warning triangles."""
    a = Art(600, 300)
    a.rect(20, 70, 560, 160, 40, fill=RED, stroke=YELLOW, width=6)
    icons.skull(a, 300, 150, 120)
    for x in (110, 490):
        a.poly([(x, 100), (x + 50, 190), (x - 50, 190)], fill=YELLOW, stroke=INK, width=5)
        a.rect(x - 5, 125, 10, 38, 4, fill=INK, stroke=None, shadow=False)
        a.circle(x, 175, 6, fill=INK, stroke=None, shadow=False)
    return a


def _pause(a, x, y, s):
    for dx in (-0.2, 0.2):
        a.rect(x + s * dx - s * 0.1, y - s * 0.32, s * 0.2, s * 0.64, s * 0.06, fill=WHITE)


def _share(a, x, y, s):
    pts = [(x + s * 0.28, y - s * 0.3), (x - s * 0.28, y), (x + s * 0.28, y + s * 0.3)]
    a.line([pts[0], pts[1], pts[2]], stroke=WHITE, width=s * 0.08)
    for px, py in pts:
        a.circle(px, py, s * 0.14, fill=WHITE)


def catalogue():
    c = {}
    c.update(_venom_items())
    c.update(_venom_display())
    for n in range(1, planes.COUNT + 1):
        c["plane_%d" % n] = lambda n=n: planes.plane(n)
    # The main screen's buttons.
    c["btn_buy"] = lambda: _buy_button()
    c["btn_sale"] = lambda: button(440, 188, RED, icons.trash, at=(0.16, 0.5), icon_size=80)
    c["btn_shop"] = side_button(ORANGE, icons.bag)
    c["btn_signin"] = side_button(GREEN, icons.calendar)
    c["btn_luckydraw"] = side_button(PINK, icons.wheel)
    c["btn_vip"] = side_button(PURPLE, icons.crown)
    c["btn_purchase"] = side_button(BLUE, icons.gems)
    c["btn_weapon"] = side_button(RED, None)  # the weapon's own picture stands on it
    c["btn_select"] = side_button(CYAN, icons.plane_glyph)
    c["btn_daily_task"] = side_button(GREEN, icons.clipboard)
    c["btn_open_map"] = side_button(BLUE, icons.map_glyph)
    c["btn_storage"] = side_button(STEEL, icons.drawer)
    c["btn_setting"] = side_button(STEEL, icons.gear)
    c["btn_scene"] = side_button(CYAN, icons.landscape)
    c["btn_auto_merge"] = lambda: button(160, 100, BLUE, icons.merge, at=(0.5, 0.32),
                                         icon_size=58)
    c["btn_auto_merge_on"] = lambda: button(160, 100, YELLOW, icons.merge, at=(0.5, 0.32),
                                            icon_size=58)
    c["btn_start"] = lambda: button(420, 130, GREEN, lambda a, x, y, s: icons.virus(a, x, y, s, RED),
                                    at=(0.12, 0.48), icon_size=70, shape="pill")
    c["btn_level"] = lambda: button(300, 90, BLUE, icons.flag, at=(0.12, 0.5), icon_size=50,
                                    shape="pill")
    c["btn_gold_level"] = lambda: button(260, 160, ORANGE, lambda a, x, y, s: icons.coins(a, x, y, s, 3),
                                         at=(0.12, 0.8), icon_size=40)
    c["btn_endless"] = lambda: button(260, 160, PURPLE, icons.infinity, at=(0.88, 0.8), icon_size=40)
    c["btn_green"] = lambda: button(360, 130, GREEN, icons.check, at=(0.14, 0.48), icon_size=60,
                                    shape="pill")
    c["btn_add"] = lambda: _add_button()
    # Level cells, the boss mark, the plane's frame and the speed-up burst.
    c["level_cell"] = lambda: level_cell(150, 100, mix(NIGHT, BLUE, 0.35), light(BLUE, 0.3))
    c["level_cell_cur"] = lambda: level_cell(170, 116, ORANGE, YELLOW)
    c["level_boss"] = icon_only(90, icons.skull)
    c["plane_frame"] = plane_frame
    c["fx_speed"] = speed_rays
    c["eff_star"] = stars_sheet
    c["earning_time_bg"] = lambda: panel(260, 56, NIGHT, light(BLUE, 0.3), radius=24, alpha=0.85)
    c["drawer_bg"] = lambda: panel(400, 160, NIGHT, light(BLUE, 0.3), radius=30, alpha=0.92)
    # Banner, toast, reward popup.
    c["topbanner_bg"] = lambda: tinted_panel(1080, 110)
    c["topbanner_slot"] = lambda: panel(400, 90, NIGHT, light(BLUE, 0.35), radius=40)
    c["tip_bg"] = lambda: tinted_panel(900, 140)
    c["rewardtip_bg"] = lambda: panel(800, 760, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                      header=light(BLUE, 0.1))
    # The speed-up, offline and gold exchange popups.
    c["speedup_bg"] = lambda: panel(900, 900, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                    header=light(BLUE, 0.1))
    c["offline_bg"] = lambda: panel(900, 1000, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                    header=light(BLUE, 0.1))
    c["goldexchange_bg"] = lambda: panel(960, 1400, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                         header=light(ORANGE, 0.1))
    c["exchange_row"] = lambda: panel(860, 210, NIGHT, light(BLUE, 0.3), radius=36, alpha=0.9)
    c["speedup_bar_bg"] = lambda: panel(760, 70, NIGHT, light(BLUE, 0.3), radius=30)
    c["speedup_burst"] = lambda: speed_rays(800)
    c["automerge_bg"] = lambda: panel(900, 900, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                      header=light(BLUE, 0.1))
    # The plane shop.
    c["shop_bg"] = lambda: panel(960, 1600, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                 header=light(ORANGE, 0.1))
    c["shop_row"] = lambda: panel(880, 220, NIGHT, light(BLUE, 0.3), radius=36, alpha=0.92)
    c["level_badge"] = lambda: level_cell(60, 60, ORANGE, YELLOW)
    c["shop_discount"] = icon_only(70, lambda a, x, y, s: a.star(x, y, s * 0.5, fill=RED))
    c["btn_shop_gold"] = lambda: button(240, 100, GREEN, icons.coin, at=(0.17, 0.48), icon_size=48)
    c["btn_shop_diamond"] = lambda: button(240, 100, PURPLE, icons.diamond, at=(0.17, 0.48),
                                           icon_size=48)
    c["btn_shop_video"] = lambda: button(240, 100, BLUE, icons.video, at=(0.17, 0.48), icon_size=48)
    c["btn_shop_lock"] = lambda: button(240, 100, STEEL, icons.lock, at=(0.2, 0.48), icon_size=52)
    c["newplane_bg"] = lambda: panel(900, 1200, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                     header=light(ORANGE, 0.1))
    c["newplane_bar_bg"] = lambda: panel(400, 56, NIGHT, light(BLUE, 0.3), radius=24)
    c["newplane_place"] = lambda: panel(640, 110, mix(GREEN, NIGHT, 0.3), light(GREEN, 0.3), radius=40)
    # The new-player guide and the merge hint.
    c["guide_tip_bg"] = lambda: panel(820, 170, NIGHT, YELLOW, radius=50, alpha=0.92)
    c["guide_finger"] = icon_only(150, _finger)
    # The plane selection.
    c["select_bg"] = lambda: panel(960, 1440, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                   header=light(BLUE, 0.1))
    c["select_used"] = lambda: button(360, 130, STEEL, icons.check, at=(0.14, 0.48), icon_size=60,
                                      shape="pill")
    # The settings popup and its switches.
    c["setting_bg"] = lambda: panel(800, 700, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                    header=light(BLUE, 0.1))
    c["switch_on"] = lambda: _switch(True)
    c["switch_off"] = lambda: _switch(False)
    c["icon_tap"] = icon_only(60, lambda a, x, y, s: icons.play(a, x, y, s, WHITE, GREEN))
    c["btn_close"] = lambda: button(100, 100, RED, icons.cross, at=(0.5, 0.48), icon_size=56)
    c["btn_video"] = lambda: button(360, 130, BLUE, icons.video, at=(0.16, 0.48), icon_size=64,
                                    shape="pill")
    c["btn_diamond"] = lambda: button(360, 130, PURPLE, icons.diamond, at=(0.16, 0.48), icon_size=64,
                                      shape="pill")
    c["icon_gold"] = icon_only(70, icons.coin)
    c["icon_diamond"] = icon_only(70, icons.diamond)
    c["icon_lock"] = icon_only(60, icons.lock)
    c["icon_video"] = icon_only(60, icons.video)
    c["notice_dot"] = notice_dot
    # The plane-up, supply crate, airdrop and scene shop popups.
    c["planeup_bg"] = lambda: panel(900, 1000, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                    header=light(ORANGE, 0.1))
    c["planeup_arrow"] = icon_only(120, lambda a, x, y, s: icons.play(a, x, y, s, YELLOW))
    c["supplycrate_bg"] = lambda: panel(900, 1000, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                        header=light(GREEN, 0.1))
    c["airdrop_bg"] = lambda: panel(900, 1000, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                    header=light(CYAN, 0.1))
    c["scene_bg"] = lambda: panel(960, 1500, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                  header=light(CYAN, 0.1))
    c["scene_item"] = lambda: panel(860, 230, NIGHT, light(BLUE, 0.3), radius=36, alpha=0.92)
    c["scene_select"] = lambda: panel(880, 250, YELLOW, YELLOW, radius=40, alpha=0.35)
    c["scene_using"] = lambda: panel(200, 64, GREEN, light(GREEN, 0.3), radius=28)
    # The board: slots, gift boxes, the flying coin (six frames of its spin) and diamond.
    c["place_bg"] = place()
    c["place_line"] = place(line=True)
    c["place_lock"] = icon_only(100, icons.lock)
    c["gift_common"] = gift(ORANGE, YELLOW)
    c["gift_rare"] = gift(PURPLE, YELLOW, icons.diamond)
    c["gift_video"] = gift(BLUE, CLOUD, lambda a, x, y, s: icons.play(a, x, y, s, WHITE, RED))
    c["gift_battle"] = gift(RED, YELLOW, lambda a, x, y, s: a.star(x, y, s * 0.45, fill=YELLOW))
    for i in range(6):
        c["coin_%d" % i] = coin_frame(i)
    c["diamond"] = icon_only(100, icons.diamond)
    # The lucky draw's prizes.
    c["luckdraw_zuanshi_icon"] = icon_only(160, icons.gems)
    c["airdrop_3"] = icon_only(160, icons.parachute_crate)
    c["luckdraw_jingbi6_icon"] = icon_only(160, lambda a, x, y, s: icons.coins(a, x, y, s, 6))
    c["luckdraw_shouyi_icon"] = icon_only(160, icons.boost)
    c["luckdraw_jingbi1_icon"] = icon_only(160, lambda a, x, y, s: icons.coins(a, x, y, s, 1))
    # The daily popups: sign-in, daily tasks, the luck wheel, the diamond shop, VIP and rating.
    c["signin_bg"] = lambda: panel(900, 1000, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(GREEN, 0.1))
    c["signin_day"] = lambda: panel(180, 240, NIGHT, light(BLUE, 0.3), radius=30, alpha=0.92)
    c["signin_day_cur"] = lambda: panel(180, 240, mix(GREEN, NIGHT, 0.35), YELLOW, radius=30)
    c["signin_day_got"] = lambda: panel(180, 240, mix(STEEL, NIGHT, 0.4), light(STEEL, 0.3), radius=30)
    c["signin_glow"] = lambda: speed_rays(240)
    c["dailytask_bg"] = lambda: panel(960, 1500, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(GREEN, 0.1))
    c["task_row"] = lambda: panel(880, 180, NIGHT, light(BLUE, 0.3), radius=36, alpha=0.92)
    c["task_row_login"] = lambda: panel(880, 180, mix(PURPLE, NIGHT, 0.42), YELLOW, radius=36)
    c["luckdraw_bg"] = lambda: panel(960, 1400, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(ORANGE, 0.1))
    c["luckdraw_wheel"] = luck_wheel
    c["luckdraw_pointer"] = icon_only(90, lambda a, x, y, s: a.poly(
        [(x - s * 0.3, y - s * 0.4), (x + s * 0.3, y - s * 0.4), (x, y + s * 0.45)], fill=RED, stroke=WHITE))
    c["luckdraw_plane"] = icon_only(160, icons.parachute_crate)
    c["luckdraw_gold"] = icon_only(160, lambda a, x, y, s: icons.coins(a, x, y, s, 1))
    c["luckdraw_gold_big"] = icon_only(160, lambda a, x, y, s: icons.coins(a, x, y, s, 6))
    c["luckdraw_diamond"] = icon_only(160, icons.diamond)
    c["luckdraw_diamond_big"] = icon_only(160, icons.gems)
    c["luckdraw_speed"] = icon_only(160, icons.boost)
    c["purchase_bg"] = lambda: panel(960, 1300, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(PURPLE, 0.1))
    c["purchase_row"] = lambda: panel(880, 220, NIGHT, light(PURPLE, 0.3), radius=36, alpha=0.92)
    c["vip_bg"] = lambda: panel(960, 1200, mix(NIGHT, PURPLE, 0.3), YELLOW, radius=60, header=light(PURPLE, 0.1))
    c["vip_bar_bg"] = lambda: panel(600, 56, NIGHT, light(PURPLE, 0.3), radius=24)
    c["vip_badge"] = icon_only(200, icons.crown)
    c["grade_bg"] = lambda: panel(900, 800, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(YELLOW, 0.1))
    c["grade_star"] = icon_only(100, lambda a, x, y, s: a.star(x, y, s * 0.5, fill=YELLOW))
    c["grade_star_off"] = icon_only(100, lambda a, x, y, s: a.star(x, y, s * 0.5, fill=STEEL))
    # The speed-up weapons: grey while none is chosen, then one colour per step.
    c["fupao_hui_1"] = weapon(STEEL)
    for i, colour in enumerate(PLANE_TIERS, 1):
        c["fupao_%d" % i] = weapon(colour)
    # The weapon screen: its panel, the tiles (white, tinted by the selection), the selection frame,
    # the upgrade button (the price icon beside it says the currency) and the locked weapons in grey.
    for i in range(2, 6):
        c["fupao_hui_%d" % i] = weapon(STEEL)
    c["weaponview_bg"] = lambda: panel(1080, 1000, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60,
                                       header=light(BLUE, 0.1))
    c["weaponview_tile"] = lambda: tinted_panel(180, 200)
    c["weaponview_frame"] = lambda: _frame(190, 210, YELLOW)
    c["btn_upgrade"] = lambda: button(360, 130, GREEN, shape="pill")
    c["getweapon_bg"] = lambda: panel(900, 1000, mix(NIGHT, PURPLE, 0.3), YELLOW, radius=60,
                                      header=light(PURPLE, 0.1))
    # The main gun's shots: plain, with the damage pickup, the coin pickup, and both.
    c["bullet_main_normal"] = lambda: bullet(YELLOW, ORANGE)
    c["bullet_main_enhanced"] = lambda: bullet(RED, PINK)
    c["bullet_main_coin"] = lambda: bullet(light(YELLOW, 0.3), YELLOW)
    c["bullet_main_enhanced_coin"] = lambda: bullet(PURPLE, YELLOW)
    # The side weapons' shots and blasts.
    c["bullet_weapon1"] = lambda: orb(64, GREEN, light(GREEN, 0.5))
    c["bullet_weapon2"] = flame
    c["bullet_weapon3"] = beam
    c["bullet_weapon4"] = rocket
    c["bullet_weapon4_bomb"] = lambda: blast(ORANGE)
    c["bullet_weapon5"] = lambda: orb(64, PURPLE, YELLOW, rays=6)
    c["bullet_weapon5_bomb"] = lambda: blast(PURPLE)
    # The battle plane, its mount, its side weapons and the wingman.
    c["plane_glow"] = plane_glow
    c["gun_fire"] = gun_fire
    c["plane_tail"] = plane_tail
    c["plane_shield"] = plane_shield
    c["weapon_mount"] = weapon_mount
    c["player_weapon_1"] = lambda: weapon_pod(GREEN, lambda a: a.circle(48, 48, 14, fill=light(GREEN, 0.5)))
    c["player_weapon_2"] = lambda: weapon_pod(ORANGE, lambda a: a.circle(48, 48, 14, fill=YELLOW))
    c["player_weapon_3"] = lambda: weapon_pod(CYAN, lambda a: a.rect(42, 20, 12, 56, 6, fill=WHITE))
    c["player_weapon_4"] = lambda: weapon_pod(RED, lambda a: a.poly([(48, 24), (60, 64), (36, 64)], fill=CLOUD))
    c["player_weapon_5"] = lambda: weapon_pod(PURPLE, lambda a: a.star(48, 50, 18, points=6, inner=0.45, fill=YELLOW))
    c["player_wingman"] = wingman
    c["weapon_laser_glow"] = laser_glow
    # The cube battle's walls: the four sprite steps by strength (and the two rows that start on
    # their own colour), the hit flash and the finish line.
    for i, colour in enumerate([GREEN, CYAN, BLUE, RED, ORANGE, PURPLE], 1):
        c["cube_common_%d" % i] = cube(colour)
    c["cube_hit_light"] = cube_hit_light
    c["cube_end"] = finish_line
    # The special cells of the walls: bombs, the gift cube, the blocks, the missiles and the cells
    # that hold a pickup.
    c.update(hazards())
    # The wall bosses (one per boss picture of the boss table), their sprint warning, hit flash and
    # the marker over a column the boss fills.
    for i, colour in enumerate([RED, PURPLE, ORANGE, BLUE, PINK], 1):
        c["boss_%d" % i] = boss_cube(colour, i % 3 + 1)
    c["boss_error"] = boss_error
    c["boss_hit_light"] = boss_hit_light
    c["eff_boss_tip"] = boss_tip
    # Hit and blast effects.
    c["eff_hit_light"] = hit_light
    c["eff_venom_bomb"] = venom_bomb
    c["eff_revive_wave"] = revive_wave
    # The common virus and its hit-point digits.
    c.update(venom.catalogue())
    # The battle display, the result screen and the battle backdrops.
    c["btn_pause"] = lambda: button(110, 110, STEEL, _pause, at=(0.5, 0.46), icon_size=60)
    c["battle_progress_bg"] = lambda: panel(740, 50, NIGHT, light(BLUE, 0.3), radius=22, alpha=0.9)
    c["boss_warning"] = warning_sign
    c["badge_bg"] = lambda: level_cell(150, 150, mix(NIGHT, BLUE, 0.35), light(BLUE, 0.3))
    c["badge_ring"] = badge_ring
    c["badge_doubleatk"] = icon_only(96, lambda a, x, y, s: icons.bolt(a, x, y, s, RED))
    c["badge_doublegold"] = icon_only(96, lambda a, x, y, s: icons.coins(a, x, y, s, 2))
    c["badge_magnet"] = icon_only(96, lambda a, x, y, s: a.path(
        "M %s %s a %s %s 0 0 0 %s 0" % (x - s * 0.3, y - s * 0.1, s * 0.3, s * 0.3, s * 0.6), stroke=RED,
        width=s * 0.18))
    c["badge_rush"] = icon_only(96, icons.boost)
    c["badge_shield"] = icon_only(96, lambda a, x, y, s: a.poly(
        [(x, y - s * 0.42), (x + s * 0.34, y - s * 0.28), (x + s * 0.26, y + s * 0.18), (x, y + s * 0.42),
         (x - s * 0.26, y + s * 0.18), (x - s * 0.34, y - s * 0.28)], fill=CYAN))
    c["result_bg"] = lambda: panel(960, 1300, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(YELLOW, 0.1))
    c["result_slot"] = lambda: panel(220, 220, NIGHT, light(BLUE, 0.3), radius=36, alpha=0.92)
    c["result_new"] = lambda: panel(240, 80, RED, YELLOW, radius=30)
    c["result_weapon_bg"] = lambda: panel(860, 220, NIGHT, light(PURPLE, 0.3), radius=36, alpha=0.92)
    c["result_tip_bg"] = lambda: panel(860, 120, NIGHT, light(BLUE, 0.3), radius=30, alpha=0.85)
    c["btn_video6"] = lambda: button(360, 130, PURPLE, icons.video, at=(0.16, 0.48), icon_size=64, shape="pill")
    c["btn_share"] = lambda: button(360, 130, CYAN, _share, at=(0.16, 0.48), icon_size=64, shape="pill")
    for n in BACKDROPS:
        c["bg_%d_far" % n] = backdrop_far(n)
        c["bg_%d_near" % n] = backdrop_near(n)
    # The battle-ready, continue and pause screens.
    c["btn_home"] = side_button(ORANGE, icons.flag)
    c["btn_back"] = lambda: button(360, 130, ORANGE, icons.flag, at=(0.14, 0.48), icon_size=60, shape="pill")
    c["continue_bg"] = lambda: panel(900, 1000, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(RED, 0.1))
    c["pause_bg"] = lambda: panel(800, 900, mix(NIGHT, BLUE, 0.3), CLOUD, radius=60, header=light(BLUE, 0.1))
    # The gold level's and the endless run's displays.
    c["battle_clock"] = battle_clock
    c["battle_clock_needle"] = clock_needle
    c["gold_add_time"] = lambda: panel(260, 90, mix(NIGHT, GREEN, 0.4), light(GREEN, 0.4), radius=40, alpha=0.9)
    c["gold_main_bg_cn"] = lambda: panel(900, 700, mix(NIGHT, ORANGE, 0.3), YELLOW, radius=60, header=light(YELLOW, 0.2))
    c["gold_main_bg_en"] = lambda: panel(900, 700, mix(NIGHT, ORANGE, 0.3), YELLOW, radius=60, header=light(YELLOW, 0.1))
    c["btn_gold_enter"] = lambda: button(360, 130, ORANGE, lambda a, x, y, s: icons.coins(a, x, y, s, 2),
                                         at=(0.16, 0.48), icon_size=64, shape="pill")
    c["endless_distance_bg"] = lambda: panel(520, 180, NIGHT, light(CYAN, 0.3), radius=40, alpha=0.85)
    # The airfields.
    for i in range(6):
        c["scene_rec_%d" % (i + 1)] = scene(i)
    c.update(pickups())
    c.update(virusmap.catalogue(panel, tinted_panel, level_cell))
    return c


def marked_cube(colour, mark):
    """A wall cube of its own colour with a sign on it; a number, when it has one, is a label."""
    def draw():
        a = cube(colour)()
        mark(a, 106, 100, 120)
        return a
    return draw


def _bomb(a, x, y, s):
    a.circle(x, y + s * 0.08, s * 0.3, fill=INK, stroke=WHITE, width=3)
    a.line([(x + s * 0.16, y - s * 0.16), (x + s * 0.3, y - s * 0.34)], stroke=ORANGE, width=s * 0.07)
    a.star(x + s * 0.33, y - s * 0.38, s * 0.1, points=6, fill=YELLOW, stroke=None)


def _arrows(vertical):
    def draw(a, x, y, s):
        for side in (-1, 1):
            if vertical:
                tip, base = (x, y + side * s * 0.46), y + side * s * 0.2
                a.poly([tip, (x - s * 0.16, base), (x + s * 0.16, base)], fill=WHITE, stroke=None)
            else:
                tip, base = (x + side * s * 0.46, y), x + side * s * 0.2
                a.poly([tip, (base, y - s * 0.16), (base, y + s * 0.16)], fill=WHITE, stroke=None)
        a.circle(x, y, s * 0.12, fill=YELLOW, stroke=None)
    return draw


def _gift(a, x, y, s):
    a.rect(x - s * 0.34, y - s * 0.12, s * 0.68, s * 0.5, 6, fill=RED, stroke=WHITE, width=3)
    a.rect(x - s * 0.4, y - s * 0.26, s * 0.8, s * 0.16, 6, fill=light(RED, 0.2), stroke=WHITE, width=3)
    a.rect(x - s * 0.06, y - s * 0.26, s * 0.12, s * 0.64, 0, fill=YELLOW, stroke=None, shadow=False)


def _bolts(a, x, y, s):
    for dx, dy in ((-0.3, -0.3), (0.3, -0.3), (-0.3, 0.3), (0.3, 0.3)):
        a.circle(x + dx * s, y + dy * s, s * 0.07, fill=light(STEEL, 0.4), stroke=None)


def move_arrow():
    """The moving cube's arrow, pointing left; the cube turns it by its x scale."""
    a = Art(120, 120, shadow=2)
    a.poly([(14, 60), (62, 20), (62, 44), (104, 44), (104, 76), (62, 76), (62, 100)], fill=YELLOW, width=4)
    return a


def missile_cube():
    """The missile waiting in the wall: a warhead on a dark plate."""
    a = cube(mix(NIGHT, RED, 0.35))()
    a.path("M 106 40 Q 140 80 132 150 L 80 150 Q 72 80 106 40 Z", fill=light(STEEL, 0.3), width=4)
    a.rect(80, 140, 52, 24, 6, fill=RED, stroke=None, shadow=False)
    return a


def missile_fall():
    """The missile as it drops: nose down, flames above."""
    a = Art(120, 240, shadow=2)
    a.path("M 60 230 Q 92 190 86 70 L 34 70 Q 28 190 60 230 Z", fill=light(STEEL, 0.3), width=4)
    a.poly([(34, 90), (14, 60), (34, 70)], fill=RED, stroke=None)
    a.poly([(86, 90), (106, 60), (86, 70)], fill=RED, stroke=None)
    a.path("M 40 70 Q 60 -10 80 70 Z", fill=ORANGE, stroke=None, opacity=0.85)
    a.path("M 50 70 Q 60 20 70 70 Z", fill=YELLOW, stroke=None)
    return a


def missile_tip():
    """The warning under a waiting missile's column."""
    a = Art(160, 160, shadow=2)
    a.circle(80, 80, 70, fill=RED, stroke=None, opacity=0.3, shadow=False)
    a.poly([(80, 24), (140, 128), (20, 128)], fill=YELLOW, stroke=RED, width=6)
    a.rect(74, 56, 12, 44, 5, fill=INK, stroke=None, shadow=False)
    a.circle(80, 112, 7, fill=INK, stroke=None, shadow=False)
    return a


def cell(colour, icon, **k):
    """A wall cell holding a pickup: its icon on a see-through frame of the pickup's colour."""
    def draw():
        a = Art(213, 213, shadow=2)
        a.rect(14, 14, 185, 185, 40, fill=colour, stroke=WHITE, width=5, opacity=0.35)
        a.circle(106, 106, 66, fill=dark(colour, 0.2), stroke=WHITE, width=5)
        icon(a, 106, 106, 90, **k)
        return a
    return draw


def hazards():
    return {
        "cube_bomb_all": marked_cube(ORANGE, _bomb),
        "cube_bomb_column": marked_cube(mix(RED, PURPLE, 0.4), _arrows(True)),
        "cube_bomb_row": marked_cube(mix(RED, ORANGE, 0.4), _arrows(False)),
        "cube_item": marked_cube(PINK, _gift),
        "cube_fixed": marked_cube(STEEL, _bolts),
        "cube_move": marked_cube(dark(STEEL, 0.15), _bolts),
        "cube_move_arrow": move_arrow,
        "cube_missile": missile_cube,
        "cube_missile_fall": missile_fall,
        "eff_missile_tip": missile_tip,
        "cell_gold": cell(YELLOW, icons.coin),
        "cell_diamond": cell(CYAN, icons.diamond),
        "cell_double_atk": cell(RED, _times_two(icons.bolt)),
        "cell_magnet": cell(PURPLE, _magnet),
        "cell_shield": cell(CYAN, _shield),
        "cell_super": cell(ORANGE, _rush),
    }


def pickup(colour, icon, **k):
    """A battle pickup: the icon on a glowing bubble of its colour, so it reads over the cubes."""
    def draw():
        a = Art(96, 96, shadow=2)
        a.circle(46, 46, 42, fill=colour, stroke=None, opacity=0.35, shadow=False)
        a.circle(46, 46, 34, fill=dark(colour, 0.2), stroke=WHITE, width=4)
        icon(a, 46, 46, 50, **k)
        return a
    return draw


def _shield(a, x, y, s):
    a.path("M %s %s L %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        x, y - s * 0.45, x + s * 0.38, y - s * 0.3, x + s * 0.34, y + s * 0.05, x + s * 0.3, y + s * 0.35,
        x, y + s * 0.48, x - s * 0.3, y + s * 0.35, x - s * 0.34, y + s * 0.05), fill=WHITE, width=3)


def _magnet(a, x, y, s):
    a.path("M %s %s L %s %s A %s %s 0 0 0 %s %s L %s %s" % (
        x - s * 0.3, y - s * 0.4, x - s * 0.3, y + s * 0.05, s * 0.3, s * 0.3, x + s * 0.3, y + s * 0.05,
        x + s * 0.3, y - s * 0.4), fill=None, stroke=WHITE, width=s * 0.2)
    for side in (-1, 1):
        a.rect(x + side * s * 0.3 - s * 0.1, y - s * 0.46, s * 0.2, s * 0.14, 2, fill=RED, stroke=None,
               shadow=False)


def _clock(a, x, y, s):
    a.circle(x, y, s * 0.42, fill=WHITE, width=3)
    a.line([(x, y - s * 0.28), (x, y), (x + s * 0.2, y + s * 0.12)], stroke=INK, width=s * 0.08,
           shadow=False)


def _rush(a, x, y, s):
    for k in (-1, 0, 1):
        cy = y + k * s * 0.26
        a.line([(x - s * 0.34, cy + s * 0.14), (x, cy - s * 0.14), (x + s * 0.34, cy + s * 0.14)],
               stroke=WHITE, width=s * 0.12)


def _times_two(icon):
    def draw(a, x, y, s):
        icon(a, x - s * 0.12, y - s * 0.05, s * 0.8)
        a.rect(x + s * 0.12, y + s * 0.12, s * 0.34, s * 0.3, s * 0.08, fill=RED, stroke=WHITE, width=2)
        a.line([(x + s * 0.2, y + s * 0.19), (x + s * 0.38, y + s * 0.35)], stroke=WHITE, width=s * 0.06,
               shadow=False)
        a.line([(x + s * 0.38, y + s * 0.19), (x + s * 0.2, y + s * 0.35)], stroke=WHITE, width=s * 0.06,
               shadow=False)
    return draw


def pickups():
    """The cube battle's pickups (the coin spins on the flying coin's frames)."""
    return {
        "pickup_goldx5": icon_only(96, lambda a, x, y, s: icons.coins(a, x, y, s, 3)),
        "pickup_diamond": icon_only(80, icons.diamond),
        "pickup_plane": pickup(BLUE, icons.plane_glyph),
        "pickup_double_atk": pickup(RED, _times_two(icons.bolt)),
        "pickup_magnet": pickup(PURPLE, _magnet),
        "pickup_shield": pickup(CYAN, _shield),
        "pickup_super_rush": pickup(ORANGE, _rush),
        "pickup_double_gold": pickup(YELLOW, _times_two(icons.coin)),
        "pickup_time": pickup(GREEN, _clock),
    }


def _switch(on):
    # A pill with its knob at the right and green when on, at the left and grey when off.
    a = Art(220, 110)
    a.rect(8, 10, 200, 86, 43, fill=GREEN if on else STEEL)
    a.circle(165 if on else 51, 53, 34, fill=WHITE)
    return a


def _finger(a, x, y, s):
    # A hand pointing up: the raised finger, the fist below it, a thumb on its side.
    a.rect(x - s * 0.1, y - s * 0.46, s * 0.2, s * 0.52, s * 0.1, fill=WHITE)
    a.rect(x - s * 0.26, y - s * 0.04, s * 0.52, s * 0.44, s * 0.14, fill=WHITE)
    a.ellipse(x - s * 0.28, y + s * 0.1, s * 0.1, s * 0.16, fill=WHITE)
    a.line([(x - s * 0.12, y + s * 0.08), (x + s * 0.2, y + s * 0.08)], stroke=STEEL, width=s * 0.03,
           shadow=False)


def _buy_button():
    # The plane on offer shows in the upper part (its own picture), the price on the light plate.
    a = button(300, 200, GREEN)
    a.rect(34, 126, 222, 50, 24, fill=WHITE, stroke=dark(GREEN, 0.2), width=3, shadow=False)
    icons.plus(a, 42, 40, 40, YELLOW)
    return a


def _add_button():
    a = Art(60, 60, shadow=2)
    a.circle(28, 28, 25, fill=GREEN, width=3)
    icons.plus(a, 28, 28, 30)
    return a
