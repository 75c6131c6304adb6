/*
 * Turns pointer samples into press, drag, click and enter/exit calls on scene objects, for one
 * pointer at a time. A hook in the input phase takes the samples in order; each press, held move
 * or release is raycast by Sample into the shared data_, and handlers are looked up from the hit
 * object towards the root. The press fixes the press, drag and click targets for the rest of the
 * gesture, held as handles so that one destroyed meanwhile reads as null. The release clears them.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

bool Receives(Component& c) {
  if (c.IsDestroyed()) return false;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) return b->IsActiveAndEnabled();
  return c.object().activeInHierarchy();
}

template <class H>
bool Handles(Object& o) {
  for (auto& c : o.components())
    if (dynamic_cast<H*>(c.get()) && Receives(*c)) return true;
  return false;
}

// Every handler of the kind on the object, in component order. Copied first: a handler may add or
// remove components.
template <class H, class Fn>
bool Execute(Object* o, Fn&& fn) {
  if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return false;
  auto comps = o->components();
  bool any = false;
  // Receives is asked again before each call, as an earlier handler may have disabled or destroyed
  // a later component.
  for (auto& c : comps)
    if (auto* h = dynamic_cast<H*>(c.get()); h && Receives(*c)) {
      fn(*h);
      any = true;
    }
  return any;
}

// The nearest object from `o` upwards with a handler that can receive; one whose handlers are all
// disabled is passed over in favour of its parents.
template <class H>
Object* HandlerAbove(Object* o) {
  for (; o; o = o->parent())
    if (Handles<H>(*o)) return o;
  return nullptr;
}

Handle<Object> HandleOf(Object* o) {
  return o ? o->handle() : Handle<Object>();
}

}  // namespace

EventSystem::EventSystem(Runtime& rt) : rt_(rt) {
  hook_ = rt_.AddHook(Phase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  rt_.RemoveHook(hook_);
}

Object* EventSystem::RaycastUI(glm::vec2 screen) const {
  Graphic* top = engine::TopRaycastUI(rt_.scene(), screen);
  return top ? &top->object() : nullptr;
}

Object* EventSystem::Raycast(glm::vec2 screen, bool* isUI) const {
  Object* ui = RaycastUI(screen);
  if (isUI) *isUI = ui != nullptr;
  if (ui) return ui;
  PointerTarget2D* world = RaycastWorld(rt_.scene(), screen);
  return world ? &world->object() : nullptr;
}

void EventSystem::Process() {
  downThisFrame_ = upThisFrame_ = false;
  for (const PointerSample& s : rt_.Get<PointerInput>().Take()) {
    switch (s.kind) {
      case PointerSample::Kind::Down:
        if (held_) Up(data_.position);  // a lost release: finish the old press first
        Down(s.screen);
        break;
      case PointerSample::Kind::Move:
        if (held_)
          Move(s.screen);
        else
          data_.position = s.screen;
        break;
      case PointerSample::Kind::Up:
        if (held_) Up(s.screen);
        break;
    }
  }
}

void EventSystem::Sample(glm::vec2 p) {
  data_.delta = p - data_.position;
  data_.position = p;
  data_.worldPosition = rt_.Get<Screen>().mainView().ScreenToWorld(p);
  bool ui = false;
  data_.hit = HandleOf(Raycast(p, &ui));
  data_.hitIsUI = ui;
}

void EventSystem::EnterExit(Object* target) {
  Object* old = data_.pointerEnter.get();
  if (old == target) return;
  // Exits and enters stop at the nearest object both lie under.
  std::vector<Object*> oldChain;
  for (Object* o = old; o; o = o->parent()) oldChain.push_back(o);
  Object* common = nullptr;
  for (Object* o = target; o && !common; o = o->parent())
    for (Object* a : oldChain)
      if (a == o) common = o;
  for (Object* o : oldChain) {
    if (o == common) break;
    Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data_); });
  }
  // Set between the two passes, so exit handlers still see the old object in pointerEnter and
  // enter handlers the new one. Going from A/B/C to A/B/D, only C exits and only D enters.
  data_.pointerEnter = HandleOf(target);
  for (Object* o = target; o && o != common; o = o->parent())
    Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Down(glm::vec2 p) {
  held_ = true;
  downThisFrame_ = true;
  data_.position = p;
  Sample(p);
  data_.delta = {0, 0};
  data_.pressPosition = p;
  data_.dragging = false;
  data_.eligibleForClick = true;
  Object* hit = data_.hit.get();
  EnterExit(hit);

  Object* press = HandlerAbove<PointerDownHandler>(hit);
  Object* click = HandlerAbove<PointerClickHandler>(hit);
  data_.pointerPress = HandleOf(press ? press : click);
  data_.pointerDrag = HandleOf(HandlerAbove<DragHandler>(hit));
  clickTarget_ = HandleOf(click);
  Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(glm::vec2 p) {
  Sample(p);
  EnterExit(data_.hit.get());
  Object* drag = data_.pointerDrag.get();
  if (!drag) return;
  // Measured straight from the press point, not along the path; once begun, the drag lasts until
  // release even if the finger comes back.
  if (!data_.dragging && glm::length(p - data_.pressPosition) >= dragThreshold) {
    data_.dragging = true;
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
    // An object that takes both drags and clicks can still be clicked after a drag; a drag on any
    // other object cancels the click.
    if (clickTarget_.get() != drag) data_.eligibleForClick = false;
    // The pressed object gets its release now, and clearing pointerPress keeps Up from sending a
    // second one.
    if (Object* press = data_.pointerPress.get(); press != drag) {
      Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
      data_.pointerPress = {};
    }
  }
  if (data_.dragging) Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Up(glm::vec2 p) {
  // A release at a new point counts as a last move, so the drag ends there; one in place only
  // raycasts again, as the scene may have changed.
  if (p != data_.position)
    Move(p);
  else
    Sample(p);
  upThisFrame_ = true;
  Object* press = data_.pointerPress.get();
  Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
  Object* click = clickTarget_.get();
  // Compares click handlers, not hit objects: pressing one child of a button and releasing over
  // another still clicks it.
  if (data_.eligibleForClick && click && click == HandlerAbove<PointerClickHandler>(data_.hit.get()))
    Execute<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging)
    Execute<EndDragHandler>(data_.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(data_); });
  EnterExit(nullptr);
  // Cleared last, since the handlers called above are handed data_.
  held_ = false;
  data_.dragging = false;
  data_.eligibleForClick = false;
  data_.pointerPress = {};
  data_.pointerDrag = {};
  clickTarget_ = {};
}

}  // namespace engine
