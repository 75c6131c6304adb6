/*
 * Builds tweens and steers them through handles. A factory makes a track in the current runtime's
 * pool, and Make wraps it in a Tweener, registers that with the manager and returns a handle
 * sharing it. The manager then does the ticking, while the setters and controls here act on the
 * shared node, or do nothing on an empty handle. Tracks may keep bare pointers or references to
 * what they move, which is why tweens are tied to an object through SetTarget or Bind.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// The pool of the current runtime's tweens.
const std::shared_ptr<TweenPool>& Pool() {
  return TweenManager::Current().pool();
}

template <class T>
PoolPtr<Track> Line(std::function<T()> get, std::function<void(const T&)> set, T to) {
  return PoolMake<Track, LerpTrack<T>>(Pool(), std::move(get), std::move(set), to);
}

// The vector properties of a transform. The tween checks that the object is alive before each step.
enum class Prop { World, Local, Scale };

// A transform's position or scale, whole or one axis (the other axes are left as they are at each
// step), without going through std::function: the most common tweens start without allocating.
class TransformTrack final : public Track {
 public:
  TransformTrack(Transform* t, Prop p, int axis, glm::vec3 to) : t_(t), p_(p), axis_(axis), to_(to) {}
  void Start() override { from_ = Read(); }
  void Apply(float e, int k) override {
    // From 2 to 5, k = 1 and e = 0.5 give 2 + 3 * 1.5 = 6.5.
    const glm::vec3 v = from_ + (to_ - from_) * (static_cast<float>(k) + e);
    if (axis_ < 0) return Write(v);
    // Axis leaves the unused targets at zero, so writing v whole would pull the other two axes
    // towards zero. Reading afresh also lets a MoveX and a MoveY run together on one object.
    glm::vec3 x = Read();
    x[axis_] = v[axis_];
    Write(x);
  }

 private:
  glm::vec3 Read() const {
    switch (p_) {
      case Prop::World:
        return t_->position();
      case Prop::Local:
        return t_->localPosition;
      case Prop::Scale:
        break;
    }
    return t_->localScale;
  }
  void Write(const glm::vec3& v) {
    switch (p_) {
      case Prop::World:
        return t_->SetPosition(v);
      case Prop::Local:
        t_->localPosition = v;
        return;
      case Prop::Scale:
        break;
    }
    t_->localScale = v;
  }

  Transform* t_;
  Prop p_;
  int axis_;  // negative: all three
  glm::vec3 from_{0.0f};
  glm::vec3 to_;
};

PoolPtr<Track> Vector(Object& o, Prop p, glm::vec3 to) {
  return PoolMake<Track, TransformTrack>(Pool(), &o.transform(), p, -1, to);
}

PoolPtr<Track> Axis(Object& o, Prop p, int axis, float to) {
  glm::vec3 v(0.0f);
  v[axis] = to;
  return PoolMake<Track, TransformTrack>(Pool(), &o.transform(), p, axis, v);
}

std::function<glm::quat()> LocalRot(Transform* t) {
  return [t] { return t->localRotation; };
}
std::function<void(const glm::quat&)> SetLocalRot(Transform* t) {
  return [t](const glm::quat& q) { t->localRotation = q; };
}
}  // namespace

Tween::Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

// The manager's list shares the node with the handle, so a tween whose handle is dropped still
// runs. A null target leaves it untied, for callers that bind it later or not at all.
Tween Tween::Make(PoolPtr<Track> track, float duration, Object* target) {
  TweenManager& manager = TweenManager::Current();
  auto node = std::allocate_shared<Tweener>(PoolAllocator<Tweener>(manager.pool()), std::move(track));
  node->duration = std::max(0.0f, duration);
  if (target) node->SetTarget(*target);
  manager.Add(node);
  return Tween(std::move(node));
}

Tween Tween::Move(Object& o, glm::vec3 to, float d) {
  return Make(Vector(o, Prop::World, to), d, &o);
}
Tween Tween::MoveX(Object& o, float to, float d) {
  return Make(Axis(o, Prop::World, 0, to), d, &o);
}
Tween Tween::MoveY(Object& o, float to, float d) {
  return Make(Axis(o, Prop::World, 1, to), d, &o);
}
Tween Tween::MoveZ(Object& o, float to, float d) {
  return Make(Axis(o, Prop::World, 2, to), d, &o);
}
Tween Tween::MoveLocal(Object& o, glm::vec3 to, float d) {
  return Make(Vector(o, Prop::Local, to), d, &o);
}
Tween Tween::MoveLocalX(Object& o, float to, float d) {
  return Make(Axis(o, Prop::Local, 0, to), d, &o);
}
Tween Tween::MoveLocalY(Object& o, float to, float d) {
  return Make(Axis(o, Prop::Local, 1, to), d, &o);
}
Tween Tween::MoveLocalZ(Object& o, float to, float d) {
  return Make(Axis(o, Prop::Local, 2, to), d, &o);
}
Tween Tween::Scale(Object& o, float to, float d) {
  return Scale(o, glm::vec3(to), d);
}
Tween Tween::Scale(Object& o, glm::vec3 to, float d) {
  return Make(Vector(o, Prop::Scale, to), d, &o);
}
Tween Tween::ScaleX(Object& o, float to, float d) {
  return Make(Axis(o, Prop::Scale, 0, to), d, &o);
}
Tween Tween::ScaleY(Object& o, float to, float d) {
  return Make(Axis(o, Prop::Scale, 1, to), d, &o);
}
Tween Tween::ScaleZ(Object& o, float to, float d) {
  return Make(Axis(o, Prop::Scale, 2, to), d, &o);
}

// Works on the world rotation. The degrees become a single quaternion here, so whole turns are
// lost: 450 degrees about one axis aims at the same rotation as 90.
Tween Tween::Rotate(Object& o, glm::vec3 degrees, float d) {
  auto* t = &o.transform();
  return Make(PoolMake<Track, RotateTrack>(
                  Pool(), [t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); },
                  Transform::FromEuler(degrees)),
              d, &o);
}
Tween Tween::RotateLocal(Object& o, glm::vec3 degrees, float d) {
  auto* t = &o.transform();
  return Make(
      PoolMake<Track, RotateTrack>(Pool(), LocalRot(t), SetLocalRot(t), Transform::FromEuler(degrees)), d,
      &o);
}
// Hands over the raw degrees, since the track scales them at each step and needs whole turns
// intact.
Tween Tween::RotateBy(Object& o, glm::vec3 degrees, float d) {
  auto* t = &o.transform();
  return Make(PoolMake<Track, RotateByTrack>(Pool(), LocalRot(t), SetLocalRot(t), degrees), d, &o);
}

// The lambdas hold c by reference, so c has to live as long as the tween steps. Bind looks for an
// object to tie it to.
Tween Tween::Colour(Coloured& c, glm::vec4 to, float d) {
  return Bind(
      Make(Line<glm::vec4>([&c] { return c.colour(); }, [&c](const glm::vec4& v) { c.SetColour(v); }, to), d,
           nullptr),
      c);
}
Tween Tween::Fade(Coloured& c, float alpha, float d) {
  auto set = [&c](const float& a) {
    // Reads the colour anew at each step and changes w alone, so red, green and blue can be
    // changed elsewhere during the fade.
    glm::vec4 v = c.colour();
    v.w = a;
    c.SetColour(v);
  };
  return Bind(Make(Line<float>([&c] { return c.colour().w; }, set, alpha), d, nullptr), c);
}

// Returns the tween untied when c is not a Component or is not owned by a shared_ptr (the lock
// then gives null). Otherwise the guard watches the component and the target is its object.
Tween Tween::Bind(Tween tw, Coloured& c) {
  // A widget's fade is a tween on the widget's object, and must stop with the widget.
  if (auto* comp = dynamic_cast<Component*>(&c))
    if (auto alive = comp->weak_from_this().lock()) {
      tw.node_->SetGuard(Handle<Component>(alive));
      tw.node_->SetTarget(comp->object());
    }
  return tw;
}

Tween Tween::ShakePosition(Object& o, float d, ShakeParams params) {
  auto* t = &o.transform();
  return Shake([t] { return t->localPosition; }, [t](const glm::vec3& v) { t->localPosition = v; }, d, params)
      .SetTarget(o);
}
void Tween::ReserveShakes(int count, float d, int vibrato) {
  if (count <= 0) return;
  // Shakes made and killed before they start give their node and track blocks back; their swings,
  // made only when a shake starts, are reserved beside them.
  std::vector<Tween> made;
  made.reserve(static_cast<std::size_t>(count));
  ShakeParams params;
  params.vibrato = vibrato;
  // Holding all the shakes at once makes the pool supply `count` nodes and tracks together, not
  // one block used again and again.
  for (int i = 0; i < count; ++i)
    made.push_back(Shake([] { return glm::vec3(0.0f); }, [](const glm::vec3&) {}, d, params));
  for (Tween& t : made) t.Kill();
  // Start sizes its offsets with this same function, so the reserved blocks match: vibrato 10 over
  // 0.5 seconds gives 5 swings, one block of 5 vectors per shake.
  const int swings = ShakeTrack::Swings(vibrato, d);
  Pool()->Reserve(sizeof(glm::vec3) * static_cast<std::size_t>(swings), static_cast<std::size_t>(count));
}

// `d` goes in twice: the track derives its number of swings from it, and the node its length. The
// ease is linear because ShakeTrack gives each swing an equal share of e; another curve would make
// some swings faster than others.
Tween Tween::Shake(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, float d,
                   ShakeParams params) {
  return Make(PoolMake<Track, ShakeTrack>(Pool(), std::move(get), std::move(set), d, params,
                                          Runtime::Current().random(), PoolAllocator<glm::vec3>(Pool())),
              d, nullptr)
      .SetEase(Ease::Linear);
}

// The body is visible only here, so other source files can link against just the types
// instantiated below; a new type needs its own line.
template <class T>
Tween Tween::To(std::function<T()> get, std::function<void(const T&)> set, T to, float d) {
  return Make(Line<T>(std::move(get), std::move(set), to), d, nullptr);
}
template Tween Tween::To<float>(std::function<float()>, std::function<void(const float&)>, float, float);
template Tween Tween::To<glm::vec2>(std::function<glm::vec2()>, std::function<void(const glm::vec2&)>,
                                    glm::vec2, float);
template Tween Tween::To<glm::vec3>(std::function<glm::vec3()>, std::function<void(const glm::vec3&)>,
                                    glm::vec3, float);
template Tween Tween::To<glm::vec4>(std::function<glm::vec4()>, std::function<void(const glm::vec4&)>,
                                    glm::vec4, float);

Tween Tween::Text(std::function<void(const std::string&)> set, std::string text, float d) {
  return Make(PoolMake<Track, TextTrack>(Pool(), std::move(set), std::move(text)), d, nullptr);
}

Tween& Tween::SetEase(Ease ease) {
  if (node_) node_->ease = ease;
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  if (node_) {
    node_->loops = count;
    node_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (node_) node_->SetDelay(seconds);
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (node_) node_->unscaledTime = unscaled;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (node_) node_->autoKill = autoKill;
  return *this;
}
Tween& Tween::SetTarget(Object& target) {
  if (node_) node_->SetTarget(target);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  // A killed node takes no callback, so a handle kept afterwards does not hold on to what fn
  // captures.
  if (node_ && !node_->killed()) node_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (node_ && !node_->killed()) node_->onUpdate = std::move(fn);
  return *this;
}

// The handle keeps its node, so it still tests true afterwards; IsActive tells whether the tween
// lives.
void Tween::Kill(bool complete) {
  if (node_) node_->Kill(complete);
}
void Tween::Pause() {
  if (node_) node_->Pause();
}
void Tween::Play() {
  if (node_) node_->Play();
}
void Tween::Restart() {
  if (node_) node_->Restart();
}

bool Tween::IsActive() const {
  return node_ && !node_->killed();
}
// Pause and completion are read from the root, since a sequence runs its nested tweens, but
// position is the tween's own: a 1 second child in a 3 second sequence stops playing at its own
// end.
bool Tween::IsPlaying() const {
  if (!IsActive()) return false;
  const TweenNode& root = node_->Root();
  return !root.killed() && !root.paused() && !root.complete() && node_->position() < node_->Full();
}
bool Tween::IsComplete() const {
  // Without started(), a tween whose Full is zero would count as complete before it ran. A killed
  // tween is not ruled out here.
  return node_ && node_->started() && node_->position() >= node_->Full();
}

}  // namespace engine
