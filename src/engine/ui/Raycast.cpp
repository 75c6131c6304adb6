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
  Walk(const View& v, glm::vec2 s) : view(v), screen(s) {}
  const View& view;
  glm::vec2 screen;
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
    for (auto* g : o.GetComponents<CanvasGroup>())
      if (!g->blocksRaycasts()) blocks = false;
    std::size_t maskCount = masks.size();
    for (auto* m : o.GetComponents<Mask>())
      if (m->IsActiveAndEnabled()) masks.push_back(m);
    ++order;
    if (canvas && blocks) {
      for (auto* g : o.GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled() || !g->raycastTarget()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        auto p = rt->ProjectScreenPoint(view, screen);
        if (!p || !rt->rect().Contains(*p) || !g->IsRaycastLocationValid(*p) || !PassesMasks(*g)) continue;
        hits.push_back({g, canvas->effectiveSortingOrder(), order});
      }
    }
    auto kids = o.children();
    for (auto& ch : kids) Visit(*ch, canvas, blocks);
    masks.resize(maskCount);
  }
};

}  // namespace

std::vector<Graphic*> RaycastUI(Scene& scene, glm::vec2 screen) {
  auto roots = scene.roots();
  for (auto& r : roots) RectTransform::SyncTree(*r);
  View view = Runtime::Current().Get<Screen>().mainView();
  Walk walk{view, screen};
  for (auto& r : roots) walk.Visit(*r, nullptr, true);
  std::stable_sort(walk.hits.begin(), walk.hits.end(), [](const Walk::Hit& a, const Walk::Hit& b) {
    return a.sorting != b.sorting ? a.sorting > b.sorting : a.order > b.order;
  });
  std::vector<Graphic*> out;
  for (auto& h : walk.hits) out.push_back(h.graphic);
  return out;
}

PointerTarget2D* RaycastWorld(Scene& scene, glm::vec2 screen) {
  View view = Runtime::Current().Get<Screen>().mainView();
  glm::vec2 world = glm::vec2(view.ScreenToWorld(screen));
  PointerTarget2D* best = nullptr;
  float bestDepth = 0;
  scene.ForEach(
      [&](Object& o) {
        if (!o.activeInHierarchy()) return;
        for (auto* t : o.GetComponents<PointerTarget2D>()) {
          if (!t->IsActiveAndEnabled() || !t->OverlapPoint(world)) continue;
          float d = t->depth();
          if (!best || d <= bestDepth) {
            best = t;
            bestDepth = d;
          }
        }
      },
      false);
  return best;
}

}  // namespace engine
