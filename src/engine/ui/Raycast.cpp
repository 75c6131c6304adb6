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

struct Walk {
  View view;
  glm::vec2 screen{0, 0};
  int order = 0;
  struct Hit {
    Graphic* graphic;
    int sorting;
    int order;
  };
  std::vector<Hit> hits;
  std::vector<const Mask*> masks;  // enclosing masks, outermost first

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

  void Visit(Object& o, const Canvas* canvas, bool blocks) {
    if (!o.activeInHierarchy()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) canvas = c;
    // The component list is walked in place: a touch moving over the screen raycasts every frame,
    // and a list made per object would allocate for each of them.
    const auto& components = o.components();
    for (const auto& c : components)
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && !c->IsDestroyed() && !g->blocksRaycasts())
        blocks = false;
    std::size_t maskCount = masks.size();
    for (const auto& c : components)
      if (auto* m = dynamic_cast<Mask*>(c.get()); m && !c->IsDestroyed() && m->IsActiveAndEnabled())
        masks.push_back(m);
    ++order;
    if (canvas && blocks) {
      for (const auto& c : components) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || c->IsDestroyed() || !g->IsActiveAndEnabled() || !g->raycastTarget()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        auto p = rt->ProjectScreenPoint(view, screen);
        if (!p || !rt->rect().Contains(*p) || !g->IsRaycastLocationValid(*p) || !PassesMasks(*g)) continue;
        hits.push_back({g, canvas->effectiveSortingOrder(), order});
      }
    }
    for (const auto& ch : o.children()) Visit(*ch, canvas, blocks);
    masks.resize(maskCount);
  }
};

// Every graphic under `screen`, in tree order. The lists are kept from call to call.
Walk& Collect(Scene& scene, glm::vec2 screen) {
  thread_local Walk walk;
  walk.view = Runtime::Current().Get<Screen>().mainView();
  walk.screen = screen;
  walk.order = 0;
  walk.hits.clear();
  walk.masks.clear();
  for (const auto& r : scene.roots()) RectTransform::SyncTree(*r);
  for (const auto& r : scene.roots()) walk.Visit(*r, nullptr, true);
  return walk;
}

bool Above(const Walk::Hit& a, const Walk::Hit& b) {
  return a.sorting != b.sorting ? a.sorting > b.sorting : a.order > b.order;
}

}  // namespace

std::vector<Graphic*> RaycastUI(Scene& scene, glm::vec2 screen) {
  Walk& walk = Collect(scene, screen);
  std::stable_sort(walk.hits.begin(), walk.hits.end(), Above);
  std::vector<Graphic*> out;
  for (auto& h : walk.hits) out.push_back(h.graphic);
  return out;
}

Graphic* TopRaycastUI(Scene& scene, glm::vec2 screen) {
  Walk& walk = Collect(scene, screen);
  // The first of the topmost, as the stable sort above would order them.
  const Walk::Hit* top = nullptr;
  for (const auto& h : walk.hits)
    if (!top || Above(h, *top)) top = &h;
  return top ? top->graphic : nullptr;
}

namespace {

// The nearest target under `world` in the tree of `o`, walked in place (nothing is copied: a finger
// held on the screen asks every frame).
void NearestTarget(const Object& o, glm::vec2 world, PointerTarget2D*& best, float& bestDepth) {
  if (o.IsDestroyed() || !o.activeSelf()) return;
  if (o.activeInHierarchy())
    for (const auto& c : o.components()) {
      auto* t = dynamic_cast<PointerTarget2D*>(c.get());
      if (!t || c->IsDestroyed() || !t->IsActiveAndEnabled() || !t->OverlapPoint(world)) continue;
      float d = t->depth();
      if (!best || d <= bestDepth) {
        best = t;
        bestDepth = d;
      }
    }
  for (const auto& ch : o.children()) NearestTarget(*ch, world, best, bestDepth);
}

}  // namespace

PointerTarget2D* RaycastWorld(Scene& scene, glm::vec2 screen) {
  View view = Runtime::Current().Get<Screen>().mainView();
  glm::vec2 world = glm::vec2(view.ScreenToWorld(screen));
  PointerTarget2D* best = nullptr;
  float bestDepth = 0;
  for (const auto& r : scene.roots()) NearestTarget(*r, world, best, bestDepth);
  return best;
}

}  // namespace engine
