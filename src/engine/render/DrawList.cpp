/*
 * Turns an object tree into a sorted list of draw items whose positions are already in renderer
 * pixels. CollectDrawItems syncs the rect transforms, walks the roots depth first and then sorts
 * what was gathered. The walk hands the nearest enabled canvas down as an argument and keeps the
 * masks met so far on a stack, so a graphic finds its order and clip without looking up the tree.
 * A number raised for each visited object records tree order for the sort.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/LineRenderer.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine::render {

namespace {

// Circles of a hole graphic are clipped as this many horizontal strips.
constexpr int kCircleStrips = 16;

// Serves one frame: Visit for the roots, then Take once, which moves the items out. The view is
// held by reference and must outlive the collector.
class Collector {
 public:
  explicit Collector(const View& v)
      : view_(v), bounds_{0, 0, static_cast<int>(v.screenSize.x), static_cast<int>(v.screenSize.y)} {}

  // Returning early for an inactive object leaves out its whole subtree. `canvas` is a by-value
  // pointer, so a canvas found here reaches the descendants and not the siblings.
  void Visit(Object& o, Canvas* canvas) {
    if (!o.activeSelf()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) canvas = c;
    std::size_t maskCount = masks_.size();
    const Graphic* hiddenMaskGraphic = nullptr;
    for (auto* m : o.GetComponents<Mask>()) {
      if (!m->IsActiveAndEnabled()) continue;
      const Graphic* shapeGraphic = ShapeGraphic(o);
      masks_.push_back({&o, Shape(o, shapeGraphic)});
      if (!m->showMaskGraphic()) hiddenMaskGraphic = shapeGraphic;
    }
    // Raised before the children are visited, so a parent sorts under them at equal order and
    // depth. What one object draws shares the number and keeps the order of the loops below, since
    // the sort is stable.
    ++sequence_;
    if (canvas)
      for (auto* g : o.GetComponents<Graphic>())
        if (g != hiddenMaskGraphic && g->IsActiveAndEnabled()) AddGraphic(*g, *canvas);
    for (auto* s : o.GetComponents<SpriteRenderer>())
      if (s->IsActiveAndEnabled() && s->hasSprite()) AddSprite(*s);
    for (auto* p : o.GetComponents<ParticleSystem>())
      if (p->IsActiveAndEnabled() && p->isPlaying()) AddParticles(*p);
    for (auto* l : o.GetComponents<LineRenderer>())
      if (l->IsActiveAndEnabled() && l->positionCount() >= 2) AddLine(*l);
    auto kids = o.children();
    for (auto& child : kids) Visit(*child, canvas);
    // Drops the masks this object pushed, so the siblings visited next are not clipped by them.
    masks_.resize(maskCount);
  }

  std::vector<DrawItem> Take() {
    // Sorted by index: the items themselves move once, into their place.
    std::vector<std::size_t> order(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Items with (order, depth) of (1, 9), (0, 2) and (0, 5) come out as (0, 5), (0, 2), (1, 9).
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
      const DrawItem &a = items_[i], &b = items_[j];
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.sequence < b.sequence;
    });
    std::vector<DrawItem> out;
    out.reserve(order.size());
    for (std::size_t i : order) out.push_back(std::move(items_[i]));
    return out;
  }

 private:
  struct MaskLevel {
    const Object* owner;
    Region shape;
  };

  // The view counts y from the bottom and the renderer from the top: on a screen 600 high a y of
  // 150 becomes 450.
  glm::vec2 Pixel(const glm::mat4& m, glm::vec2 local) const {
    glm::vec2 p = view_.WorldToScreen(glm::vec3(m * glm::vec4(local, 0.0f, 1.0f)));
    return {p.x, view_.screenSize.y - p.y};
  }

  // Later steps rely on this order: corner 0 to 1 is the object's upward edge and 0 to 3 the one
  // to its right, also when the object is turned.
  std::array<glm::vec2, 4> Corners(const glm::mat4& m, Rect r) const {
    glm::vec2 lo = r.min(), hi = r.max();
    return {Pixel(m, lo), Pixel(m, {lo.x, hi.y}), Pixel(m, hi), Pixel(m, {hi.x, lo.y})};
  }

  // The pixel rectangle around a local rectangle as the screen shows it.
  PixelRect Bounds(const glm::mat4& m, Rect r) const {
    auto c = Corners(m, r);
    glm::vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    // The edges are rounded, not the width, so rectangles that share an edge meet without a gap:
    // edges 10.4 and 20.6 give x 10 and width 11, and a neighbour from 20.6 starts at 21.
    int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
    return {x0, y0, static_cast<int>(std::lround(hi.x)) - x0, static_cast<int>(std::lround(hi.y)) - y0};
  }

  // The graphic whose drawn area is a mask's shape: the first enabled one on the mask's object.
  static const Graphic* ShapeGraphic(const Object& o) {
    for (auto* g : o.GetComponents<Graphic>())
      if (g->IsActiveAndEnabled()) return g;
    return nullptr;
  }

  // Without a RectTransform the mask covers the screen, without an enabled graphic it is the
  // object's own rectangle, and a HoleGraphic gives the union of its rectangles and circles.
  Region Shape(const Object& o, const Graphic* g) const {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return Region({bounds_});
    glm::mat4 m = o.transform().localToWorldMatrix();
    Rect r = rt->rect();
    if (!g) return Region({Bounds(m, r)});
    if (auto* holes = dynamic_cast<const HoleGraphic*>(g)) {
      std::vector<PixelRect> parts;
      for (const Rect& f : holes->rects())
        parts.push_back(Bounds(
            m, Rect{r.x + f.x * r.width, r.y + f.y * r.height, f.width * r.width, f.height * r.height}));
      for (const auto& c : holes->circles()) {
        glm::vec2 centre = r.min() + c.center * r.size();
        // A fraction of the height alone, so the circle stays round in a rectangle that is not
        // square.
        float radius = c.radius * r.height;
        for (int i = 0; i < kCircleStrips; ++i) {
          float y0 = -radius + 2 * radius * static_cast<float>(i) / kCircleStrips;
          float y1 = y0 + 2 * radius / kCircleStrips;
          // The strip edge nearer the centre has the longer chord, so the strips cover the circle
          // instead of cutting into it. With radius 80 the first strip runs from -80 to -70, mid
          // is 70 and half about 38.7.
          float mid = std::min(std::fabs(y0), std::fabs(y1));
          if (y0 < 0 && y1 > 0) mid = 0;
          float half = std::sqrt(std::max(0.0f, radius * radius - mid * mid));
          parts.push_back(Bounds(m, Rect{centre.x - half, centre.y + y0, 2 * half, y1 - y0}));
        }
      }
      return Region(parts);
    }
    // A graphic that draws nothing (an empty touch area) gives a mask that shows nothing.
    if (!g->DrawsAt(r.center())) return Region();
    return Region({Bounds(m, r)});
  }

  static bool HasLabelChild(const Object& o) {
    for (auto& child : o.children())
      if (child->activeSelf())
        if (auto* l = child->GetComponent<Label>(); l && l->IsActiveAndEnabled() && !l->text().empty())
          return true;
    return false;
  }

  // Intersects the masks from the innermost outwards. No value means that no mask applies, while
  // an empty region means that nothing shows, and AddGraphic drops the item.
  std::optional<Region> ClipFor(const Graphic& g) const {
    std::optional<Region> clip;
    bool nearest = true;
    for (auto it = masks_.rbegin(); it != masks_.rend(); ++it) {
      if (it->owner == &g.object()) continue;  // a mask does not clip its own graphic
      // `nearest` is cleared after a mask that counts, so a mask on the graphic's own object,
      // skipped above, does not use up the inversion. Masks farther out clip an inverted graphic
      // as usual.
      Region r = nearest && g.maskInverted() ? it->shape.Complement(bounds_) : it->shape;
      clip = clip ? clip->Intersect(r) : r;
      nearest = false;
    }
    return clip;
  }

  void AddGraphic(const Graphic& g, Canvas& canvas) {
    DrawItem::Kind kind;
    if (dynamic_cast<const Image*>(&g))
      kind = DrawItem::Kind::Image;
    else if (dynamic_cast<const RawImage*>(&g))
      kind = DrawItem::Kind::RawImage;
    else if (auto* label = dynamic_cast<const Label*>(&g); label && !label->text().empty())
      kind = DrawItem::Kind::Label;
    else
      return;
    float alpha = g.EffectiveAlpha();
    auto* rt = g.object().GetComponent<RectTransform>();
    if (alpha <= 0 || !rt) return;
    glm::mat4 m = g.object().transform().localToWorldMatrix();
    Rect r = rt->rect();
    DrawItem item = Item(kind, g, Corners(m, r));
    // Pixel length of the left edge over its local height: 50 units drawn 75 pixels long give 1.5.
    // A rectangle without height gives 0 and avoids the division.
    item.unitPixels = r.height > 0 ? glm::length(item.corners[1] - item.corners[0]) / r.height : 0;
    item.colour = glm::vec4(glm::vec3(g.color()), alpha);
    item.grey = g.material() == "grey";
    if (kind != DrawItem::Kind::Label) item.caption = !HasLabelChild(g.object());
    item.order = canvas.effectiveSortingOrder();
    // Graphics under one root canvas share its depth, so at equal order the tree decides between
    // them.
    item.depth = canvas.rootCanvas().transform().position().z;
    item.clip = ClipFor(g);
    if (item.clip && item.clip->empty()) return;
    items_.push_back(std::move(item));
  }

  // The item points at the component instead of copying it, so it must be used before the
  // component goes away.
  DrawItem Item(DrawItem::Kind kind, const Component& source, const std::array<glm::vec2, 4>& corners) const {
    DrawItem item;
    item.kind = kind;
    item.source = &source;
    item.corners = corners;
    item.sequence = sequence_;
    return item;
  }

  bool BehindCamera(const Object& o) const { return o.transform().position().z < view_.center.z; }

  void AddSprite(const SpriteRenderer& s) {
    if (s.color().w <= 0 || s.sprite().pixelsPerUnit <= 0 || BehindCamera(s.object())) return;
    const Sprite& sp = s.sprite();
    glm::vec2 size = sp.size / sp.pixelsPerUnit;
    glm::mat4 m = s.object().transform().localToWorldMatrix();
    // The pivot is the fraction of the size that lands on the object's origin: 0.5 on a width of 2
    // spans -1 to 1.
    DrawItem item = Item(DrawItem::Kind::Sprite, s,
                         Corners(m, Rect{-sp.pivot.x * size.x, -sp.pivot.y * size.y, size.x, size.y}));
    item.colour = s.color();
    item.order = s.sortingOrder();
    item.depth = s.object().transform().position().z;
    items_.push_back(std::move(item));
  }

  void AddParticles(const ParticleSystem& p) {
    if (BehindCamera(p.object())) return;
    glm::mat4 m = p.object().transform().localToWorldMatrix();
    // The burst fills one world unit around the object, at the object's scale.
    DrawItem item = Item(DrawItem::Kind::Particles, p, Corners(m, Rect{-0.5f, -0.5f, 1.0f, 1.0f}));
    item.colour = p.liveParticleColor();
    item.order = p.sortingOrder();
    item.depth = p.object().transform().position().z;
    items_.push_back(std::move(item));
  }

  void AddLine(const LineRenderer& l) {
    if (BehindCamera(l.object())) return;
    glm::mat4 m = l.object().transform().localToWorldMatrix();
    // A line carries points instead of corners. Its order and colour keep their defaults, and the
    // renderer takes the gradient from the component.
    DrawItem item = Item(DrawItem::Kind::Line, l, {});
    for (const glm::vec3& p : l.positions()) {
      glm::vec2 s = view_.WorldToScreen(glm::vec3(m * glm::vec4(p, 1.0f)));
      item.points.push_back({s.x, view_.screenSize.y - s.y});
    }
    item.unitPixels = view_.pixelsPerUnit();
    item.depth = l.object().transform().position().z;
    items_.push_back(std::move(item));
  }

  const View& view_;
  PixelRect bounds_;
  std::vector<MaskLevel> masks_;
  std::vector<DrawItem> items_;
  int sequence_ = 0;
};

}  // namespace

// The trees are synced before the walk reads rectangles and matrices from them. Starting with no
// canvas means that graphics without an enabled canvas on or above them draw nothing.
std::vector<DrawItem> CollectDrawItems(Scene& scene, const View& view) {
  auto roots = scene.roots();
  for (auto& r : roots) RectTransform::SyncTree(*r);
  Collector c(view);
  for (auto& r : roots) c.Visit(*r, nullptr);
  return c.Take();
}

}  // namespace engine::render
