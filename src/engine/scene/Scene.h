#pragma once
// The object tree and the behaviours' per-frame phases. Destroys are deferred to the end of a frame.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene of the current runtime.
  static Scene& Current();

  const std::vector<Object::Ptr>& roots() const { return roots_; }
  // A root object by name, or an object by path from a root ("MainCanvas/ui_mainview(Clone)").
  Object* Find(std::string_view path) const;
  // Every object depth first, roots in order.
  void ForEach(const std::function<void(Object&)>& fn, bool includeInactive = true) const;

  // Deferred: the object (and its subtree) is destroyed at the end of the frame.
  void Destroy(Object& obj);
  void Destroy(Component& c);
  void DestroyImmediate(Object& obj);
  // Destroys everything now (end of run or a reset between tests).
  void Clear();

  // Frame phases, called by the runtime in its fixed order.
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  std::size_t behaviourCount() const { return behaviours_.size(); }

 private:
  friend class Object;
  friend class Behaviour;
  friend class Transform;
  void AddRoot(Object::Ptr o);
  Object::Ptr Detach(Object& o);  // removes from parent or roots, returns the owning pointer
  void Register(const std::shared_ptr<Behaviour>& b);
  void DestroyNow(Object& o);
  void DestroyComponentNow(Component& c);
  // The raw pointer is only prefetched, or read once the weak one shows the behaviour alive.
  struct Slot {
    std::weak_ptr<Behaviour> weak;
    Behaviour* raw;
  };
  using BehaviourList = std::vector<Slot>;
  template <class Fn>
  void EachBehaviour(BehaviourList& list, Fn&& fn);
  // Drops destroyed behaviours from the lists, when some were destroyed and no pass walks them.
  void CompactBehaviours();

  std::vector<Object::Ptr> roots_;
  // Every behaviour, in registration order (the application events go to all of them), and the
  // per-frame lists in the same order, each holding only the behaviours with code of their own
  // for its phase, so that a frame visits the few that have work instead of every behaviour:
  // - starting_: not started yet; Start is also what lets Update and LateUpdate begin, so a
  //   behaviour with either is here too. Walked only when a behaviour may have become startable
  //   (registered, enabled or activated) since the last walk;
  // - updating_, lateUpdating_: the started ones wait there for their object's activation.
  BehaviourList behaviours_;
  BehaviourList starting_;
  BehaviourList updating_;
  BehaviourList lateUpdating_;
  bool startable_ = false;            // a behaviour may have become startable since the last start pass
  bool destroyedBehaviours_ = false;  // the lists hold destroyed behaviours
  int walking_ = 0;                   // passes over the lists under way
  std::vector<Handle<Object>> pendingObjects_;
  std::vector<std::weak_ptr<Component>> pendingComponents_;
  // Kept between frames so that a frame that destroys objects allocates nothing once they have grown:
  // the lists a flush works through, and the objects a destroy holds alive while it walks them.
  std::vector<Handle<Object>> flushObjects_;
  std::vector<std::weak_ptr<Component>> flushComponents_;
  std::vector<std::shared_ptr<Object>> killStack_;
  bool flushing_ = false;
  bool clearing_ = false;
};

}  // namespace engine
