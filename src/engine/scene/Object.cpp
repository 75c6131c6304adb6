/*
 * Builds objects into the scene tree, attaches components and drives their Awake, OnEnable and
 * OnDisable callbacks. A parent's child list or the scene's roots holds the owning pointer, while
 * links to the parent are raw. Whether an object is active is worked out by walking up its
 * parents, and a change in the result is passed down the subtree. The awoken_ and enableNotified_
 * flags record which callbacks have run, so OnEnable and OnDisable alternate.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

namespace {
std::uint64_t g_attachments = 0;
}

Transform& Component::transform() const {
  return owner_->transform();
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && owner_ && owner_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Raised before the activity check: an earlier start pass may have skipped this behaviour while
  // it was disabled, and RunStart returns at once without the flag.
  if (on && owner_) owner_->scene_.startable_ = true;
  if (!owner_ || IsDestroyed() || !owner_->activeInHierarchy()) return;
  if (on && !enableNotified_) {
    enableNotified_ = true;
    OnEnable();
  } else if (!on && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

Object& Object::Create(std::string name, Object* parent) {
  return Create(Scene::Current(), std::move(name), parent);
}

Object& Object::Create(Scene& scene, std::string name, Object* parent) {
  auto o = std::make_shared<Object>(scene, std::move(name));
  // Taken before the moves below empty o; from then on the tree holds the owning pointer.
  Object& ref = *o;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(std::move(o));
  } else {
    scene.AddRoot(std::move(o));
  }
  return ref;
}

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}
Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return !destroyed_;
}

void Object::SetActive(bool on) {
  if (active_ == on || destroyed_) return;
  // Under an inactive parent both readings are false, so active_ changes but no callback runs.
  bool was = activeInHierarchy();
  active_ = on;
  bool now = activeInHierarchy();
  if (was != now) NotifyActivation(now);
}

void Object::NotifyActivation(bool nowActive) {
  // By index, holding the current one: a callback may add components or children (a component
  // added meanwhile is woken by its own attach, and the flags keep it from waking twice). No copy
  // of the lists, so activating a pooled object allocates nothing.
  if (nowActive) scene_.startable_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto b = std::dynamic_pointer_cast<Behaviour>(components_[i]);
    if (!b || b->IsDestroyed()) continue;
    if (nowActive) {
      if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
      }
      // Tested after Awake, which may itself have disabled the behaviour or deactivated the
      // object.
      if (b->enabled_ && !b->enableNotified_ && activeInHierarchy()) {
        b->enableNotified_ = true;
        b->OnEnable();
      }
    } else if (b->enableNotified_) {
      b->enableNotified_ = false;
      b->OnDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Ptr ch = children_[i];
    if (ch->active_ && !ch->destroyed_) ch->NotifyActivation(nowActive);
  }
}

std::uint64_t Object::attachments() {
  return g_attachments;
}

void Object::Attach(std::shared_ptr<Component> c) {
  ++g_attachments;
  c->owner_ = this;
  // Listed before Awake runs, so that Awake can already find the component through its object.
  components_.push_back(c);
  ++componentsVersion_;
  auto b = std::dynamic_pointer_cast<Behaviour>(c);
  if (!b) return;
  scene_.Register(b);
  if (activeInHierarchy()) {
    b->awoken_ = true;
    b->Awake();
    if (b->enabled_ && !b->IsDestroyed() && activeInHierarchy() && !b->enableNotified_) {
      b->enableNotified_ = true;
      b->OnEnable();
    }
  }
}

Object* Object::FindChild(std::string_view name) const {
  for (auto& ch : children_)
    if (!ch->destroyed_ && ch->name_ == name) return ch.get();
  return nullptr;
}

// Empty parts are skipped, so "panel//txt_tip" equals "panel/txt_tip" and an empty path gives this
// object. Only the first live child of a name is followed, with no second try in a later sibling.
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    if (!part.empty()) {
      cur = cur->FindChild(part);
      if (!cur) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

std::string Object::Path() const {
  std::string p = name_;
  for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

}  // namespace engine
