#include "engine/ui/Raycast.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Calls fn for every component of `o` of type T that is not destroyed, as GetComponents lists them,
// without building the list (the pointer's walk runs every frame a finger moves).
template <class T, class Fn>
void EachComponent(const Object& o, Fn&& fn) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) fn(t);
}

struct Hit {
  Graphic* graphic;
  int sorting;
  int order;
};

// The walk's lists, kept between walks so that a warm walk allocates nothing. A walk runs on the
// main thread and never inside another.
struct WalkBuffers {
  std::vector<Hit> hits;
  std::vector<const Mask*> masks;  // enclosing masks, outermost first
};
WalkBuffers& Buffers() {
  static WalkBuffers buffers;
  return buffers;
}

struct Walk {
  Walk(const View& v, glm::vec2 s) : view(v), screen(s), hits(Buffers().hits), masks(Buffers().masks) {
    hits.clear();
    masks.clear();
  }
  const View& view;
  glm::vec2 screen;
  int order = 0;
  std::vector<Hit>& hits;
  std::vector<const Mask*>& masks;

  bool InMask(const Mask& m) {
    auto* rt = m.object().GetComponent<RectTransform>();
    if (!rt) return true;
    auto p = rt->ProjectScreenPoint(view, screen);
    return p && m.ShapeContains(*p);
  }

  bool PassesMasks(const Graphic& g) {
    bool nearest = true;
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
      const Mask& m = **it;
      if (&m.object() == &g.object()) continue;  // a mask does not clip its own graphic
      bool inside = InMask(m);
      if ((nearest && g.maskInverted()) ? inside : !inside) return false;
      nearest = false;
    }
    return true;
  }

  // Reads the tree only, so it walks the live child lists rather than copies of them.
  void Visit(Object& o, const Canvas* canvas, bool blocks) {
    if (!o.activeInHierarchy()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) canvas = c;
    EachComponent<CanvasGroup>(o, [&](CanvasGroup* g) {
      if (!g->blocksRaycasts()) blocks = false;
    });
    std::size_t maskCount = masks.size();
    EachComponent<Mask>(o, [&](Mask* m) {
      if (m->IsActiveAndEnabled()) masks.push_back(m);
    });
    ++order;
    if (canvas && blocks) {
      EachComponent<Graphic>(o, [&](Graphic* g) {
        if (!g->IsActiveAndEnabled() || !g->raycastTarget()) return;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) return;
        auto p = rt->ProjectScreenPoint(view, screen);
        if (!p || !rt->rect().Contains(*p) || !g->IsRaycastLocationValid(*p) || !PassesMasks(*g)) return;
        hits.push_back({g, canvas->effectiveSortingOrder(), order});
      });
    }
    for (const auto& ch : o.children()) Visit(*ch, canvas, blocks);
    masks.resize(maskCount);
  }
};

// Topmost first: higher sorting order, then later in the tree; graphics of one object keep their order.
bool Above(const Hit& a, const Hit& b) {
  return a.sorting != b.sorting ? a.sorting > b.sorting : a.order > b.order;
}

std::vector<Hit>& WalkUI(Scene& scene, glm::vec2 screen) {
  for (const auto& r : scene.roots()) RectTransform::SyncTree(*r);
  View view = Runtime::Current().Get<Screen>().mainView();
  Walk walk{view, screen};
  for (const auto& r : scene.roots()) walk.Visit(*r, nullptr, true);
  return walk.hits;
}

// Depth first, roots in order, active objects only (as Scene::ForEach without the inactive).
template <class Fn>
void EachActive(const Object& o, Fn& fn) {
  if (o.IsDestroyed() || !o.activeSelf()) return;
  fn(o);
  for (const auto& ch : o.children()) EachActive(*ch, fn);
}

}  // namespace

std::vector<Graphic*> RaycastUI(Scene& scene, glm::vec2 screen) {
  std::vector<Hit>& hits = WalkUI(scene, screen);
  std::stable_sort(hits.begin(), hits.end(), Above);
  std::vector<Graphic*> out;
  for (auto& h : hits) out.push_back(h.graphic);
  return out;
}

Graphic* RaycastUITop(Scene& scene, glm::vec2 screen) {
  const std::vector<Hit>& hits = WalkUI(scene, screen);
  const Hit* top = nullptr;
  for (const Hit& h : hits)
    if (!top || Above(h, *top)) top = &h;
  return top ? top->graphic : nullptr;
}

PointerTarget2D* RaycastWorld(Scene& scene, glm::vec2 screen) {
  View view = Runtime::Current().Get<Screen>().mainView();
  glm::vec2 world = glm::vec2(view.ScreenToWorld(screen));
  PointerTarget2D* best = nullptr;
  float bestDepth = 0;
  auto visit = [&](const Object& o) {
    if (!o.activeInHierarchy()) return;
    EachComponent<PointerTarget2D>(o, [&](PointerTarget2D* t) {
      if (!t->IsActiveAndEnabled() || !t->OverlapPoint(world)) return;
      float d = t->depth();
      if (!best || d <= bestDepth) {
        best = t;
        bestDepth = d;
      }
    });
  };
  for (const auto& r : scene.roots()) EachActive(*r, visit);
  return best;
}

}  // namespace engine
