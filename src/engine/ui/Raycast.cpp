#include "engine/ui/Raycast.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Within a walk that only enters objects active in the hierarchy, a live behaviour of the object
// being visited is active and enabled exactly when it is enabled; asking IsActiveAndEnabled would
// climb to the root again for each one.
bool On(const Behaviour& b) {
  return b.enabled();
}

struct Walk {
  View view;
  glm::vec2 screen{0, 0};
  int order = 0;
  struct Hit {
    Graphic* graphic;
    int sorting;
    int order;
  };
  struct Clip {
    const Mask* mask;
    const RectTransform* rect;  // the mask object's rectangle, or null
  };
  std::vector<Hit> hits;
  std::vector<Clip> masks;  // enclosing masks, outermost first

  bool InMask(const Clip& m) {
    if (!m.rect) return true;
    auto p = m.rect->ProjectScreenPoint(view, screen);
    return p && m.mask->ShapeContains(*p);
  }

  bool PassesMasks(const Graphic& g) {
    bool nearest = true;
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
      const Clip& m = *it;
      if (&m.mask->object() == &g.object()) continue;  // a mask does not clip its own graphic
      bool inside = InMask(m);
      if ((nearest && g.maskInverted()) ? inside : !inside) return false;
      nearest = false;
    }
    return true;
  }

  // `o` is known to be active in the hierarchy. The component list is walked in place: a touch
  // moving over the screen raycasts every frame, and a list made per object would allocate for each
  // of them.
  void Visit(Object& o, const Canvas* canvas, bool blocks) {
    const auto& components = o.components();
    const Canvas* own = nullptr;
    const RectTransform* rt = nullptr;
    bool graphics = false;
    std::size_t maskCount = masks.size();
    for (const auto& c : components) {
      std::uint8_t k = KindsOf(*c);
      if (!k || c->IsDestroyed()) continue;
      if ((k & kKindCanvas) && !own) own = static_cast<const Canvas*>(c.get());
      if ((k & kKindCanvasGroup) && !static_cast<const CanvasGroup*>(c.get())->blocksRaycasts())
        blocks = false;
      if ((k & kKindRectTransform) && !rt) rt = static_cast<const RectTransform*>(c.get());
      if (k & kKindGraphic) graphics = true;
      if (k & kKindMask) {
        auto* m = static_cast<const Mask*>(c.get());
        if (On(*m)) masks.push_back({m, nullptr});
      }
    }
    for (std::size_t i = maskCount; i < masks.size(); ++i) masks[i].rect = rt;
    if (own && On(*own)) canvas = own;
    ++order;
    if (canvas && blocks && graphics && rt) {
      for (const auto& c : components) {
        if (!(KindsOf(*c) & kKindGraphic) || c->IsDestroyed()) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!On(*g) || !g->raycastTarget()) continue;
        auto p = rt->ProjectScreenPoint(view, screen);
        if (!p || !rt->rect().Contains(*p) || !g->IsRaycastLocationValid(*p) || !PassesMasks(*g)) continue;
        hits.push_back({g, canvas->effectiveSortingOrder(), order});
      }
    }
    for (const auto& ch : o.children())
      if (ch->activeSelf() && !ch->IsDestroyed()) Visit(*ch, canvas, blocks);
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
  for (const auto& r : scene.roots())
    if (r->activeInHierarchy()) walk.Visit(*r, nullptr, true);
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
// `active`: the object is active in the hierarchy (its parent is, and it is live and active itself).
void NearestTarget(const Object& o, bool active, glm::vec2 world, PointerTarget2D*& best, float& bestDepth) {
  if (o.IsDestroyed() || !o.activeSelf()) return;
  if (active)
    for (const auto& c : o.components()) {
      if (!(KindsOf(*c) & kKindPointerTarget) || c->IsDestroyed()) continue;
      auto* t = static_cast<PointerTarget2D*>(c.get());
      if (!On(*t) || !t->OverlapPoint(world)) continue;
      float d = t->depth();
      if (!best || d <= bestDepth) {
        best = t;
        bestDepth = d;
      }
    }
  for (const auto& ch : o.children()) NearestTarget(*ch, active, world, best, bestDepth);
}

}  // namespace

PointerTarget2D* RaycastWorld(Scene& scene, glm::vec2 screen) {
  View view = Runtime::Current().Get<Screen>().mainView();
  glm::vec2 world = glm::vec2(view.ScreenToWorld(screen));
  PointerTarget2D* best = nullptr;
  float bestDepth = 0;
  for (const auto& r : scene.roots()) NearestTarget(*r, r->activeInHierarchy(), world, best, bestDepth);
  return best;
}

}  // namespace engine
