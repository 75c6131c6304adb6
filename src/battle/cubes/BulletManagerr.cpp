#include "battle/cubes/BulletManagerr.h"

#include <array>

#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}

}  // namespace

void BombAllBullet::OnPlay(float cubeWH, int count, float duration, glm::vec2 pos) {
  _cubeWideHalf = cubeWH;
  _pos = pos;
  _isRecycled = false;
  _rings = 0;
  for (int i = 0; i < count; ++i)
    _list.push_back(Timers().Register(static_cast<float>(i) * duration, [this, k = i + 1] { Ring(k); }));
  _list.push_back(Timers().Register(static_cast<float>(count) * (duration + 0.01f), [this] { OnRecycle(); }));
}

void BombAllBullet::Ring(int k) {
  _rings = k;
  float half = static_cast<float>(2 * k + 1) * _cubeWideHalf;
  std::array<engine::Collider2D*, kMaxHits> found{};
  auto& physics = engine::Runtime::Current().Get<engine::Physics2D>();
  int n = physics.OverlapBox(_pos, glm::vec2(2 * half), 0, found, layerMask);
  for (int i = 0; i < n; ++i)
    if (found[static_cast<std::size_t>(i)] && HitCube) HitCube(*found[static_cast<std::size_t>(i)]);
}

void BombAllBullet::OnRecycle() {
  if (_isRecycled) return;
  _isRecycled = true;
  _pos = {3000, 3000};
  for (auto h : _list)
    if (h && !Timers().IsDone(h)) Timers().Cancel(h);
  _list.clear();
}

BombAllBullet& BulletManagerr::PlayAreaBlast(float cubeWH, int count, float duration, glm::vec2 pos) {
  BombAllBullet* blast = nullptr;
  for (auto& b : _pool)
    if (b->isRecycled()) {
      blast = b.get();
      break;
    }
  if (!blast) {
    _pool.push_back(std::make_unique<BombAllBullet>());
    blast = _pool.back().get();
  }
  blast->OnPlay(cubeWH, count, duration, pos);
  return *blast;
}

int BulletManagerr::LiveBlasts() const {
  int n = 0;
  for (const auto& b : _pool) n += b->isRecycled() ? 0 : 1;
  return n;
}

void BulletManagerr::OnCancel() {
  _isPlaying = false;
  for (auto& b : _pool) b->OnRecycle();
}
