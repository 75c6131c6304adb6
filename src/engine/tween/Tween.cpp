#include "engine/tween/Tween.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
template <class T>
std::unique_ptr<Track> Line(std::function<T()> get, std::function<void(const T&)> set, T to) {
  return std::make_unique<LerpTrack<T>>(std::move(get), std::move(set), to);
}

// The vector properties of a transform. The tween checks that the object is alive before each step.
enum class Prop { World, Local, Scale };

std::function<glm::vec3()> Get(Transform* t, Prop p) {
  switch (p) {
    case Prop::World:
      return [t] { return t->position(); };
    case Prop::Local:
      return [t] { return t->localPosition; };
    case Prop::Scale:
      break;
  }
  return [t] { return t->localScale; };
}

std::function<void(const glm::vec3&)> Set(Transform* t, Prop p) {
  switch (p) {
    case Prop::World:
      return [t](const glm::vec3& v) { t->SetPosition(v); };
    case Prop::Local:
      return [t](const glm::vec3& v) { t->localPosition = v; };
    case Prop::Scale:
      break;
  }
  return [t](const glm::vec3& v) { t->localScale = v; };
}

std::unique_ptr<Track> Vector(Object& o, Prop p, glm::vec3 to) {
  return Line(Get(&o.transform(), p), Set(&o.transform(), p), to);
}

// One axis, leaving the other axes as they are at each step.
std::unique_ptr<Track> Axis(Object& o, Prop p, int axis, float to) {
  auto get = Get(&o.transform(), p);
  auto set = Set(&o.transform(), p);
  return Line<float>([get, axis] { return get()[axis]; },
                     [get, set, axis](const float& v) {
                       glm::vec3 x = get();
                       x[axis] = v;
                       set(x);
                     },
                     to);
}

std::function<glm::quat()> LocalRot(Transform* t) {
  return [t] { return t->localRotation; };
}
std::function<void(const glm::quat&)> SetLocalRot(Transform* t) {
  return [t](const glm::quat& q) { t->localRotation = q; };
}
}  // namespace

Tween::Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

Tween Tween::Make(std::unique_ptr<Track> track, float duration, Object* target) {
  auto node = std::make_shared<Tweener>(std::move(track));
  node->duration = std::max(0.0f, duration);
  if (target) node->SetTarget(*target);
  TweenManager::Current().Add(node);
  return Tween(node);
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

Tween Tween::Rotate(Object& o, glm::vec3 degrees, float d) {
  auto* t = &o.transform();
  return Make(std::make_unique<RotateTrack>([t] { return t->rotation(); },
                                            [t](const glm::quat& q) { t->SetRotation(q); },
                                            Transform::FromEuler(degrees)),
              d, &o);
}
Tween Tween::RotateLocal(Object& o, glm::vec3 degrees, float d) {
  auto* t = &o.transform();
  return Make(std::make_unique<RotateTrack>(LocalRot(t), SetLocalRot(t), Transform::FromEuler(degrees)), d,
              &o);
}
Tween Tween::RotateBy(Object& o, glm::vec3 degrees, float d) {
  auto* t = &o.transform();
  return Make(std::make_unique<RotateByTrack>(LocalRot(t), SetLocalRot(t), degrees), d, &o);
}

Tween Tween::Colour(Coloured& c, glm::vec4 to, float d) {
  return Bind(
      Make(Line<glm::vec4>([&c] { return c.colour(); }, [&c](const glm::vec4& v) { c.SetColour(v); }, to), d,
           nullptr),
      c);
}
Tween Tween::Fade(Coloured& c, float alpha, float d) {
  auto set = [&c](const float& a) {
    glm::vec4 v = c.colour();
    v.w = a;
    c.SetColour(v);
  };
  return Bind(Make(Line<float>([&c] { return c.colour().w; }, set, alpha), d, nullptr), c);
}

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
  return Shake(Get(&o.transform(), Prop::Local), Set(&o.transform(), Prop::Local), d, params).SetTarget(o);
}
Tween Tween::Shake(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, float d,
                   ShakeParams params) {
  return Make(std::make_unique<ShakeTrack>(std::move(get), std::move(set), d, params,
                                           Runtime::Current().random()),
              d, nullptr)
      .SetEase(Ease::Linear);
}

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
  return Make(std::make_unique<TextTrack>(std::move(set), std::move(text)), d, nullptr);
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
  if (node_ && !node_->killed()) node_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (node_ && !node_->killed()) node_->onUpdate = std::move(fn);
  return *this;
}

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
bool Tween::IsPlaying() const {
  if (!IsActive()) return false;
  const TweenNode& root = node_->Root();
  return !root.killed() && !root.paused() && !root.complete() && node_->position() < node_->Full();
}
bool Tween::IsComplete() const {
  return node_ && node_->started() && node_->position() >= node_->Full();
}

}  // namespace engine
