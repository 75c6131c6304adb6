"""A small SVG canvas in the game's one style: flat fills, dark rounded outlines, a soft drop shadow.

A picture is a list of shapes. Writing it draws every shape that casts a shadow first as the
shadow (in INK, offset down and right, in a few widening see-through layers, which reads as a
soft edge), then every shape in its own colours. The renderer (tools/art_render.cpp, through
SDL2_image) understands plain shapes, paths, transforms, opacity and dashes; no filters or text,
so none are used.
"""

from palette import INK


def _num(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Art:
    def __init__(self, width, height, shadow=None):
        self.width, self.height = width, height
        # The shadow's offset and softness grow with the picture.
        self.shadow = shadow if shadow is not None else max(2.0, min(width, height) * 0.035)
        self.shapes = []

    def add(self, tag, attrs, fill=None, stroke=INK, width=None, opacity=1.0, shadow=True,
            transform=None, dash=None):
        if width is None:
            width = max(1.5, min(self.width, self.height) * 0.022)
        self.shapes.append(dict(tag=tag, attrs=attrs, fill=fill, stroke=stroke, width=width,
                                opacity=opacity, shadow=shadow, transform=transform, dash=dash))
        return self

    # Shapes. Every one takes fill, stroke (None for none), width, opacity, shadow, transform, dash.
    def rect(self, x, y, w, h, r=0, **k):
        return self.add("rect", dict(x=x, y=y, width=w, height=h, rx=min(r, w / 2, h / 2),
                                     ry=min(r, w / 2, h / 2)), **k)

    def circle(self, cx, cy, r, **k):
        return self.add("circle", dict(cx=cx, cy=cy, r=r), **k)

    def ellipse(self, cx, cy, rx, ry, **k):
        return self.add("ellipse", dict(cx=cx, cy=cy, rx=rx, ry=ry), **k)

    def poly(self, points, **k):
        return self.add("polygon", dict(points=" ".join(_num(x) + "," + _num(y) for x, y in points)),
                        **k)

    def line(self, points, **k):
        k.setdefault("fill", None)
        return self.add("polyline",
                        dict(points=" ".join(_num(x) + "," + _num(y) for x, y in points)), **k)

    def path(self, d, **k):
        return self.add("path", dict(d=d), **k)

    def star(self, cx, cy, r, points=5, inner=0.45, turn=0.0, **k):
        import math
        pts = []
        for i in range(points * 2):
            a = math.pi * i / points - math.pi / 2 + turn
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return self.poly(pts, **k)

    # Output.
    def _element(self, s, fill, stroke, width, opacity, extra=""):
        a = " ".join('%s="%s"' % (k.replace("_", "-"), _num(v) if isinstance(v, (int, float)) else v)
                     for k, v in s["attrs"].items())
        style = 'fill="%s"' % (fill or "none")
        if stroke:
            style += (' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                      % (stroke, _num(width)))
        if opacity < 1:
            style += ' opacity="%s"' % _num(opacity)
        t = ' transform="%s"' % s["transform"] if s["transform"] else ""
        return "<%s %s %s%s%s/>" % (s["tag"], a, style, t, extra)

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.width, self.height, self.width, self.height)]
        cast = [s for s in self.shapes if s["shadow"]]
        if cast and self.shadow > 0:
            d = self.shadow
            # Wide faint layers under narrow darker ones: a blur without a filter.
            for spread, alpha in ((d * 1.6, 0.08), (d * 0.9, 0.10), (d * 0.3, 0.14)):
                out.append('<g transform="translate(%s %s)">' % (_num(d * 0.7), _num(d)))
                for s in cast:
                    out.append(self._element(s, INK if s["fill"] else None, INK,
                                             (s["width"] if s["stroke"] else 0) + spread,
                                             alpha * s["opacity"]))
                out.append("</g>")
        for s in self.shapes:
            extra = ' stroke-dasharray="%s"' % s["dash"] if s["dash"] else ""
            out.append(self._element(s, s["fill"], s["stroke"], s["width"], s["opacity"], extra))
        out.append("</svg>")
        return "\n".join(out) + "\n"
