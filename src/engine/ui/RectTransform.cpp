#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// The first live component of the kind on the object, as GetComponent finds it, without a cast per
// component: the layout walk asks this of every object of the UI on every finger move.
template <class T>
T* FirstOf(const Object& o, std::uint8_t kind) {
  for (const auto& c : o.components())
    if ((KindsOf(*c) & kind) && !c->IsDestroyed()) return static_cast<T*>(c.get());
  return nullptr;
}

// A root canvas on the object, whose size comes from the screen instead of its anchors.
const Canvas* RootCanvasOn(const Object& o) {
  const Canvas* c = FirstOf<const Canvas>(o, kKindCanvas);
  return c && c->isRootCanvas() ? c : nullptr;
}

// While SyncTree walks a tree it knows each parent's rectangle already; without this every
// rectangle would be worked out again from the top of the tree for each of its descendants.
thread_local const Object* knownParent = nullptr;
thread_local Rect knownParentRect;
}  // namespace

RectTransform& RectTransform::Of(Object& o) {
  if (auto* r = o.GetComponent<RectTransform>()) return *r;
  return o.AddComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
  Object* p = object().parent();
  if (!p) return {};
  if (p == knownParent) return knownParentRect;
  if (auto* r = FirstOf<const RectTransform>(*p, kKindRectTransform)) return r->rect();
  return {};
}

namespace {
// A root canvas's rectangle: the screen's, centred.
Rect RootRect(const Canvas& c) {
  glm::vec2 s = c.RootSize();
  return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}
// Any other rectangle, from its parent's.
Rect ChildRect(const RectTransform& r, Rect parent) {
  glm::vec2 s = parent.size() * (r.anchorMax() - r.anchorMin()) + r.sizeDelta();
  return {-r.pivot().x * s.x, -r.pivot().y * s.y, s.x, s.y};
}
}  // namespace

Rect RectTransform::rect() const {
  if (const Canvas* c = RootCanvasOn(object())) return RootRect(*c);
  return ChildRect(*this, parentRect());
}

glm::vec2 RectTransform::ReferencePoint() const {
  Rect p = parentRect();
  glm::vec2 anchor = glm::mix(anchorMin_, anchorMax_, pivot_);
  return p.min() + p.size() * anchor;
}

void RectTransform::Sync() const {
  Object* parent = object().parent();
  glm::vec2 ref = ReferencePoint();
  if (!synced_ || syncedParent_.get() != parent) {
    // First measurement, or a new parent: the local position is taken as it stands.
    synced_ = true;
    syncedParent_ = parent ? parent->handle() : Handle<Object>();
    syncedReference_ = ref;
    return;
  }
  if (ref != syncedReference_) {
    glm::vec3& lp = object().transform().localPosition;
    lp.x += ref.x - syncedReference_.x;
    lp.y += ref.y - syncedReference_.y;
    syncedReference_ = ref;
  }
}

void RectTransform::SyncChain() const {
  std::vector<Object*> chain;
  for (Object* o = &object(); o; o = o->parent()) chain.push_back(o);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (auto* c = (*it)->GetComponent<Canvas>()) c->SyncRoot();
    if (auto* r = (*it)->GetComponent<RectTransform>()) r->Sync();
  }
}

void RectTransform::SyncTree(Object& root) {
  // Both looked up in one pass over the components, as GetComponent would find each.
  Canvas* c = nullptr;
  RectTransform* r = nullptr;
  for (const auto& comp : root.components()) {
    std::uint8_t k = KindsOf(*comp);
    if (!k || comp->IsDestroyed()) continue;
    if ((k & kKindCanvas) && !c) c = static_cast<Canvas*>(comp.get());
    if ((k & kKindRectTransform) && !r) r = static_cast<RectTransform*>(comp.get());
  }
  if (c) c->SyncRoot();
  if (r) r->Sync();
  if (root.children().empty()) return;
  // Syncing moves positions only, never a rectangle's size, so this one holds for the whole walk
  // below it.
  const Object* outerParent = knownParent;
  Rect outerRect = knownParentRect;
  knownParentRect = !r ? Rect{} : (c && c->isRootCanvas()) ? RootRect(*c) : ChildRect(*r, r->parentRect());
  knownParent = &root;
  for (auto& child : root.children()) {
    SyncTree(*child);
    knownParent = &root;
  }
  knownParent = outerParent;
  knownParentRect = outerRect;
}

glm::vec2 RectTransform::anchoredPosition() const {
  Sync();
  return glm::vec2(object().transform().localPosition) - syncedReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  Sync();
  glm::vec3& lp = object().transform().localPosition;
  lp.x = syncedReference_.x + v.x;
  lp.y = syncedReference_.y + v.y;
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  glm::vec2 ap = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  syncedReference_ = ReferencePoint();
  SetAnchoredPosition(ap);
}

void RectTransform::SetPivot(glm::vec2 v) {
  glm::vec2 ap = anchoredPosition();
  pivot_ = v;
  syncedReference_ = ReferencePoint();
  SetAnchoredPosition(ap);
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (1.0f - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  glm::vec2 d = v - offsetMin();
  glm::vec2 ap = anchoredPosition();
  sizeDelta_ -= d;
  SetAnchoredPosition(ap + d * (1.0f - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  glm::vec2 d = v - offsetMax();
  glm::vec2 ap = anchoredPosition();
  sizeDelta_ += d;
  SetAnchoredPosition(ap + d * pivot_);
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsetMin({0, 0});
  SetOffsetMax({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis < 0 || axis > 1) return;
  float parentSize = parentRect().size()[axis];
  sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  SyncChain();
  Rect r = rect();
  glm::mat4 m = object().transform().localToWorldMatrix();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  glm::vec2 lo = r.min(), hi = r.max();
  return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

glm::vec3 RectTransform::WorldCenter() const {
  auto c = GetWorldCorners();
  return (c[0] + c[2]) * 0.5f;
}

std::optional<glm::vec2> RectTransform::ScreenToLocalPoint(glm::vec2 screen) const {
  SyncChain();
  return ProjectScreenPoint(Runtime::Current().Get<Screen>().mainView(), screen);
}

std::optional<glm::vec2> RectTransform::ProjectScreenPoint(const View& v, glm::vec2 screen) const {
  glm::vec3 origin = v.ScreenToWorld(screen, v.center.z);
  glm::mat4 m = object().transform().localToWorldMatrix();
  // A rectangle scaled to nothing (a screen at the start of its scale-in) has no plane to hit.
  if (std::abs(glm::determinant(m)) < 1e-12f) return std::nullopt;
  glm::mat4 inv = glm::inverse(m);
  glm::vec3 o = glm::vec3(inv * glm::vec4(origin, 1.0f));
  glm::vec3 d = glm::vec3(inv * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
  if (std::abs(d.z) < 1e-9f) return std::nullopt;
  float t = -o.z / d.z;
  return glm::vec2(o + d * t);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  auto p = ScreenToLocalPoint(screen);
  return p && rect().Contains(*p);
}

}  // namespace engine
