/*
 * Runs the behaviours' per-frame phases and carries out destruction. Registering puts a behaviour
 * in the list of all of them and in those of the phases it has code for; a pass walks one list
 * through weak pointers, so the lists keep nothing alive. Destroy only queues its target, and
 * FlushDestroys works off both queues, components before objects, then compacts the lists.
 * Callbacks may call back into the scene, so registration only appends, and compaction and the
 * pruning after a start pass wait until no pass is walking.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

Scene::Scene() = default;
Scene::~Scene() {
  Clear();
}

Scene& Scene::Current() {
  return Runtime::Current().scene();
}

void Scene::AddRoot(Object::Ptr o) {
  o->parent_ = nullptr;
  roots_.push_back(std::move(o));
}

Object::Ptr Scene::Detach(Object& o) {
  auto& list = o.parent_ ? o.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const Object::Ptr& p) { return p.get() == &o; });
  if (it == list.end()) return nullptr;
  // Copied out before the erase, which could otherwise free the object while it is being moved.
  // The caller then holds what may be the last owning pointer.
  Object::Ptr self = *it;
  list.erase(it);
  o.parent_ = nullptr;
  return self;
}

// The phases are read once, here, so they must be set before the component is attached; a later
// change would not move the behaviour between lists.
void Scene::Register(const std::shared_ptr<Behaviour>& b) {
  const Slot slot{b, b.get()};
  behaviours_.push_back(slot);
  const std::uint8_t phases = b->phases_;
  if (phases & Behaviour::kAllPhases) {
    starting_.push_back(slot);
    startable_ = true;
  }
  if (phases & Behaviour::kUpdatePhase) updating_.push_back(slot);
  if (phases & Behaviour::kLateUpdatePhase) lateUpdating_.push_back(slot);
}

// For "ui/panel" the root name is "ui" and the rest is "panel". When the first root called "ui"
// has no such descendant, later roots of that name are tried too.
Object* Scene::Find(std::string_view path) const {
  auto slash = path.find('/');
  auto first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->destroyed_ || r->name_ != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Object* o = r->Find(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

void Scene::ForEach(const std::function<void(Object&)>& fn, bool includeInactive) const {
  std::function<void(Object&)> walk = [&](Object& o) {
    // Testing the object's own flag is enough, as the walk starts at the roots and never goes
    // below an inactive object.
    if (o.destroyed_ || (!includeInactive && !o.activeSelf())) return;
    fn(o);
    // Walks a copy, so fn may add, move or destroy children; the copied pointers also keep them
    // alive until visited.
    auto kids = o.children_;
    for (auto& ch : kids) walk(*ch);
  };
  auto rs = roots_;
  for (auto& r : rs) walk(*r);
}

template <class Fn>
void Scene::EachBehaviour(BehaviourList& list, Fn&& fn) {
  // Behaviours added during the pass wait for the next frame. Each is held alive through its call.
  ++walking_;
  // Lowers the count on every way out, a throwing callback included. Passes can nest, hence a
  // count and not a flag.
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{walking_};
  // Two stages ahead, as the memory of thousands of behaviours is more than the caches hold: a far
  // behaviour (and its count, just before it), then the object of a nearer one, read from the
  // behaviour asked for before once its count shows it alive. A prefetch never faults.
  constexpr std::size_t kAhead = 8;
  // Both bounds matter: n leaves out behaviours that fn registers, and the live size ends the walk
  // if fn clears the list. Indexing survives the reallocation an append can cause.
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n && i < list.size(); ++i) {
    // At i = 0 this asks for slot 16 while slot 8's owner is fetched below; by i = 8 slot 16 has
    // become the near one.
    if (i + 2 * kAhead < n && i + 2 * kAhead < list.size()) {
      const char* far = reinterpret_cast<const char*>(list[i + 2 * kAhead].raw);
      __builtin_prefetch(far);
      __builtin_prefetch(far - 16);
    }
    if (i + kAhead < n && i + kAhead < list.size()) {
      const Slot& near = list[i + kAhead];
      if (!near.weak.expired())
        if (const Object* o = near.raw->owner_) {
          const char* at = reinterpret_cast<const char*>(o);
          for (std::size_t line = 0; line < sizeof(Object); line += 64) __builtin_prefetch(at + line);
        }
    }
    auto b = list[i].weak.lock();
    if (b && !b->IsDestroyed()) fn(*b);
  }
}

void Scene::RunStart() {
  if (!startable_) return;
  // Lowered before the walk, so that a behaviour registered or enabled by some Start raises it
  // again for the next pass.
  startable_ = false;
  EachBehaviour(starting_, [](Behaviour& b) {
    if (!b.started_ && b.IsActiveAndEnabled()) {
      // Set before the call, so a start pass nested inside Start does not start it twice.
      b.started_ = true;
      b.Start();
    }
  });
  if (walking_ > 0) return;  // an outer pass still walks the list
  // Disabled or inactive behaviours stay listed, to be looked at again once startable_ is raised.
  starting_.erase(std::remove_if(starting_.begin(), starting_.end(),
                                 [](const Slot& s) {
                                   auto b = s.weak.lock();
                                   return !b || b->IsDestroyed() || b->started_;
                                 }),
                  starting_.end());
}

void Scene::RunUpdate() {
  EachBehaviour(updating_, [](Behaviour& b) {
    if (b.started_ && b.IsActiveAndEnabled()) b.Update();
  });
}

void Scene::RunLateUpdate() {
  EachBehaviour(lateUpdating_, [](Behaviour& b) {
    if (b.started_ && b.IsActiveAndEnabled()) b.LateUpdate();
  });
}

void Scene::BroadcastPause(bool paused) {
  EachBehaviour(behaviours_, [&](Behaviour& b) {
    if (b.IsActiveAndEnabled()) b.OnApplicationPause(paused);
  });
}
void Scene::BroadcastFocus(bool focused) {
  EachBehaviour(behaviours_, [&](Behaviour& b) {
    if (b.IsActiveAndEnabled()) b.OnApplicationFocus(focused);
  });
}
void Scene::BroadcastQuit() {
  EachBehaviour(behaviours_, [&](Behaviour& b) {
    if (b.IsActiveAndEnabled()) b.OnApplicationQuit();
  });
}

void Scene::Destroy(Object& obj) {
  if (obj.destroyed_ || obj.pendingDestroy_) return;
  // Makes a second request for the same object do nothing.
  obj.pendingDestroy_ = true;
  pendingObjects_.push_back(obj.handle());
}

void Scene::Destroy(Component& c) {
  if (c.IsDestroyed()) return;
  // The same component can be queued twice; by the second entry it is destroyed or freed, and the
  // flush skips it.
  pendingComponents_.push_back(c.weak_from_this());
}

void Scene::DestroyImmediate(Object& obj) {
  if (!obj.destroyed_) DestroyNow(obj);
}

void Scene::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    destroyedBehaviours_ = true;
    if (b->enableNotified_) {
      b->enableNotified_ = false;
      b->OnDisable();
    }
    if (b->awoken_) b->OnDestroy();
  }
  // Set after the callbacks, so OnDisable and OnDestroy still see the component as alive and
  // GetComponent still finds it.
  c.destroyed_ = true;
  c.OnComponentDestroyed();
}

void Scene::DestroyNow(Object& o) {
  Object::Ptr keep = o.shared_from_this();
  // Sends OnDisable through the active part of the subtree first, while all its objects are still
  // in place.
  if (o.activeInHierarchy()) o.NotifyActivation(false);
  // Depth first, parents before children, each object held alive while its behaviours' OnDestroy
  // runs. A destroy started from inside an OnDestroy works above this one's part of the stack.
  const std::size_t base = killStack_.size();
  killStack_.push_back(keep);
  while (killStack_.size() > base) {
    std::shared_ptr<Object> x = std::move(killStack_.back());
    killStack_.pop_back();
    for (std::size_t i = 0; i < x->components_.size(); ++i) {
      std::shared_ptr<Component> c = x->components_[i];
      DestroyComponentNow(*c);
    }
    x->destroyed_ = true;
    // Pushed in reverse, because the stack pops the last one first: children A, B go on as B, A,
    // so A and its subtree are finished before B.
    for (auto ch = x->children_.rbegin(); ch != x->children_.rend(); ++ch) killStack_.push_back(*ch);
  }
  // Only the top object leaves its list. Its descendants stay linked below it and are released
  // along with it.
  Detach(o);
}

void Scene::FlushDestroys() {
  // A flush asked for from inside a flush is this one's next round.
  if (flushing_) return;
  flushing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{flushing_};
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The swap leaves the pending list empty, so destroys queued by callbacks during this round
    // collect there and are taken by the next one.
    flushComponents_.swap(pendingComponents_);
    for (auto& w : flushComponents_) {
      auto c = w.lock();
      if (!c || c->destroyed_) continue;
      Object* owner = c->owner_;
      DestroyComponentNow(*c);
      if (owner) {
        auto& list = owner->components_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        ++owner->componentsVersion_;
      }
    }
    flushComponents_.clear();
    flushObjects_.swap(pendingObjects_);
    // The handle yields null for an object destroyed since it was queued, for instance as part of
    // its parent's subtree.
    for (auto& h : flushObjects_)
      if (Object* o = h.get()) DestroyNow(*o);
    flushObjects_.clear();
  }
  CompactBehaviours();
}

void Scene::CompactBehaviours() {
  // When a pass is under way the flag stays raised, and a later flush does the work.
  if (!destroyedBehaviours_ || walking_ > 0) return;
  destroyedBehaviours_ = false;
  auto gone = [](const Slot& s) {
    auto b = s.weak.lock();
    return !b || b->IsDestroyed();
  };
  for (auto* list : {&behaviours_, &starting_, &updating_, &lateUpdating_})
    list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
}

void Scene::Clear() {
  if (clearing_) return;
  clearing_ = true;
  // A copy, as each DestroyNow takes its object out of roots_.
  auto rs = roots_;
  for (auto& r : rs)
    if (!r->destroyed_) DestroyNow(*r);
  roots_.clear();
  pendingObjects_.clear();
  pendingComponents_.clear();
  for (auto* list : {&behaviours_, &starting_, &updating_, &lateUpdating_}) list->clear();
  destroyedBehaviours_ = false;
  clearing_ = false;
}

}  // namespace engine
