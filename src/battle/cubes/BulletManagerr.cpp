#include "battle/cubes/BulletManagerr.h"

#include <algorithm>
#include <memory>

#include "battle/cubes/CubeManager.h"
#include "battle/cubes/CubeObject.h"
#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace {

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}

template <class T>
void RegisterPool(const char* path, engine::Transform& parent) {
  BehviourObjectPoolMgr::Instance().RegisterPool<T>(
      std::make_unique<BehviourObjectPool<T>>(path, &parent.object()), PoolLife::Battle);
}

// Hands a blast back to its kind's pool; the pool refuses one that rests already.
template <class T>
void ToPool(T& blast) {
  if (auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>()) pool->Recycle(blast.template handle<T>());
}

}  // namespace

// --- the base ---

BulletBase::BulletBase() : layerMask(1u << CubeManager::kCubeLayer) {
  // Room for every step of a full line and its recycling, so a blast never grows its list in play.
  _list.reserve(2 * kMaxHits + 1);
}

bool BulletBase::HitStanding(CubeObject* cube) {
  if (!cube || cube->isDirty || cube->IsDestroyed()) return false;
  cube->Hit(cube->hp() + 100);
  return true;
}

int BulletBase::pendingSteps() const {
  if (!engine::Runtime::HasCurrent()) return 0;
  int n = 0;
  for (auto h : _list) n += Timers().IsDone(h) ? 0 : 1;
  return n;
}

std::span<engine::Collider2D*> BulletBase::Query(glm::vec2 center, glm::vec2 size) {
  // A cube's collider fills its cell, so the cells next to a blast's area touch its edge, and the
  // collision layer counts a touch as an overlap; and the wall scrolls on between a blast's start and
  // its first step (a frame: 0.05 to 0.08 units at the wall's speeds). The box is taken 0.1 inside its
  // edges, so a blast takes its own cells and not the row or column beside them.
  size = glm::max(size - 2 * kEdgeInset, glm::vec2(0.0f));
  _physicsResults.fill(nullptr);
  int n = engine::Runtime::Current().Get<engine::Physics2D>().OverlapBox(center, size, 0, _physicsResults,
                                                                         layerMask);
  return std::span<engine::Collider2D*>(_physicsResults.data(), static_cast<std::size_t>(std::max(0, n)));
}

void BulletBase::Schedule(float delay, std::function<void()> step) {
  engine::TimerOptions options;
  // A blast whose object goes (its layer torn down) takes its steps with it.
  options.owner = object().handle();
  _list.push_back(Timers().Register(delay, std::move(step), std::move(options)));
}

void BulletBase::ScheduleRecycle(float delay) {
  Schedule(delay, [this] { Recycle(); });
}

void BulletBase::Place(glm::vec2 pos) {
  _pos = pos;
  transform().localPosition = glm::vec3(pos, 0.0f);
}

void BulletBase::OnRecycle() {
  if (engine::Runtime::HasCurrent())
    for (auto h : _list)
      if (h && !Timers().IsDone(h)) Timers().Cancel(h);
  _list.clear();
  _pos = kParkedPos;
  transform().localPosition = kParkedPos;
  object().SetActive(false);
}

// --- the area blast ---

void BombAllBullet::Recycle() {
  ToPool(*this);
}

glm::vec4 BombAllBullet::RingBox(glm::vec2 pos, float cubeWH, int k) {
  float half = static_cast<float>(2 * k + 1) * cubeWH;
  return {pos.x, pos.y, 2 * half, 2 * half};
}

void BombAllBullet::OnPlay(float cubeWH, int count, float duration, glm::vec2 pos) {
  _cubeWideHalf = cubeWH;
  _rings = 0;
  Place(pos);
  for (int i = 0; i < count; ++i) Schedule(static_cast<float>(i) * duration, [this, k = i + 1] { Ring(k); });
  ScheduleRecycle(static_cast<float>(count) * (duration + 0.01f));
}

void BombAllBullet::Ring(int k) {
  _rings = k;
  glm::vec4 box = RingBox(_pos, _cubeWideHalf, k);
  // Each ring queries the whole square; what an earlier ring destroyed is gone by now.
  for (engine::Collider2D* col : Query({box.x, box.y}, {box.z, box.w}))
    if (col) HitStanding(col->object().GetComponent<CubeObject>());
}

// --- the line blasts ---

void LineBullet::Split(std::span<CubeObject* const> cubes, glm::vec2 pos) {
  _near.clear();
  _far.clear();
  const float at = Along(glm::vec3(pos, 0.0f));
  for (CubeObject* cube : cubes) {
    if (!cube || cube->isDirty || cube->IsDestroyed()) continue;
    auto h = cube->handle<CubeObject>();
    (Along(cube->transform().localPosition) < at ? _near : _far).push_back(h);
  }
  auto along = [this](const engine::Handle<CubeObject>& h) { return Along(h->transform().localPosition); };
  std::sort(_near.begin(), _near.end(), [&](const auto& a, const auto& b) { return along(a) > along(b); });
  std::sort(_far.begin(), _far.end(), [&](const auto& a, const auto& b) { return along(a) < along(b); });
}

LineBullet::LineBullet() {
  // Room for a whole query on either side, so a blast's first start does not grow them.
  _near.reserve(kMaxHits);
  _far.reserve(kMaxHits);
}

void LineBullet::OnPlay(float cubeWH, glm::vec2 pos) {
  Place(pos);
  glm::vec4 box = Box(cubeWH, pos);
  std::array<CubeObject*, kMaxHits> found{};
  std::size_t n = 0;
  for (engine::Collider2D* col : Query({box.x, box.y}, {box.z, box.w}))
    if (col)
      if (auto* cube = col->object().GetComponent<CubeObject>()) found[n++] = cube;
  Split(std::span<CubeObject* const>(found.data(), n), pos);
  for (std::size_t i = 0; i < _near.size(); ++i)
    Schedule(static_cast<float>(i) * kDuration, [this, i = static_cast<int>(i)] { Step(true, i); });
  for (std::size_t i = 0; i < _far.size(); ++i)
    Schedule(static_cast<float>(i) * kDuration, [this, i = static_cast<int>(i)] { Step(false, i); });
  ScheduleRecycle(static_cast<float>(std::max(_near.size(), _far.size())) * (kDuration + 0.01f));
}

void LineBullet::Step(bool nearSide, int index) {
  const auto& side = nearSide ? _near : _far;
  if (index < 0 || index >= static_cast<int>(side.size())) return;
  HitStanding(side[static_cast<std::size_t>(index)].get());
}

glm::vec4 BombColumnBullet::Box(float cubeWH, glm::vec2 pos) const {
  return {pos.x, pos.y, 2 * cubeWH, 26 * cubeWH};
}

void BombColumnBullet::Recycle() {
  ToPool(*this);
}

glm::vec4 BombRowBullet::Box(float cubeWH, glm::vec2 pos) const {
  float w = UIViewManager::Instance().screenWideHalf();
  return {0.0f, pos.y, 2 * (w - cubeWH), 2 * cubeWH};
}

void BombRowBullet::Recycle() {
  ToPool(*this);
}

// --- the manager ---

BulletManagerr::BulletManagerr(engine::Transform& parent) {
  RegisterPool<BombColumnBullet>("Bullet/bullet_bomb_column", parent);
  RegisterPool<BombRowBullet>("Bullet/bullet_bomb_row", parent);
  RegisterPool<BombAllBullet>("Bullet/bullet_bomb_all", parent);
  _cachelist.reserve(32);
  _list.reserve(32);
  _current = this;
}

BulletManagerr::~BulletManagerr() {
  if (_timer && engine::Runtime::HasCurrent()) Timers().Cancel(_timer);
  if (_current == this) _current = nullptr;
}

BombAllBullet* BulletManagerr::PlayAreaBlast(float cubeWH, int count, float duration, glm::vec2 pos) {
  BombAllBullet* blast = SpawnNewBullet<BombAllBullet>();
  if (blast) blast->OnPlay(cubeWH, count, duration, pos);
  return blast;
}

void BulletManagerr::OnPlay() {
  if (_timer && !Timers().IsDone(_timer)) Timers().Cancel(_timer);
  float period = engine::Runtime::Current().time().unscaledDeltaTime();
  if (period <= 0) period = 1.0f / 60.0f;
  engine::TimerOptions options;
  options.isLooped = true;
  options.onUpdate = [this](float time) { OnUpdate(time); };
  _timer = Timers().Register(period, nullptr, std::move(options));
}

bool BulletManagerr::isPlaying() const {
  return _timer && engine::Runtime::HasCurrent() && !Timers().IsDone(_timer);
}

void BulletManagerr::MoveCacheToList() {
  _list.insert(_list.end(), _cachelist.begin(), _cachelist.end());
  _cachelist.clear();
}

void BulletManagerr::OnUpdate(float time) {
  MoveCacheToList();
  for (std::size_t i = 0; i < _list.size(); ++i)
    if (BulletBase* b = _list[i].get()) b->OnUpdate(time);
  std::erase_if(_list, [](const engine::Handle<BulletBase>& h) {
    BulletBase* b = h.get();
    return !b || b->isRecycled;
  });
}

void BulletManagerr::OnCancel() {
  if (isPlaying()) Timers().Cancel(_timer);
  _timer = {};
  MoveCacheToList();
  for (auto& h : _list)
    if (BulletBase* b = h.get()) b->Recycle();
  _list.clear();
}

int BulletManagerr::LiveBlasts() const {
  int n = 0;
  for (const auto* list : {&_list, &_cachelist})
    for (const auto& h : *list)
      if (BulletBase* b = h.get(); b && !b->isRecycled) ++n;
  return n;
}
