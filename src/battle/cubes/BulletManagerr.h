#pragma once
// The pool of blasts of the cube battles and the list of the live ones. The area blast clears
// growing squares around its centre, one ring per step; the column and row blasts arrive with the
// cube battle.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/time/TimerService.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class BulletManagerr;

// Ring k = 1...count at (k - 1) x duration: every cube in the square of half width (2k + 1) x the
// cube half width around the centre is hit with more than its hp; the blast is recycled after
// count x (duration + 0.01) s, its pending rings cancelled.
class BombAllBullet {
 public:
  static constexpr int kMaxHits = 25;
  // The layers the rings look at (every layer unless set).
  std::uint32_t layerMask = 0xffffffffu;

  void OnPlay(float cubeWH, int count, float duration, glm::vec2 pos);
  void OnRecycle();
  bool isRecycled() const { return _isRecycled; }
  int rings() const { return _rings; }
  glm::vec2 pos() const { return _pos; }

  // Hits the cube a collider carries; false when it carries none. The cube battle registers it.
  static inline std::function<bool(engine::Collider2D&)> HitCube;

 private:
  friend class BulletManagerr;
  void Ring(int k);

  float _cubeWideHalf = 0;
  glm::vec2 _pos{0};
  std::vector<engine::TimerHandle> _list;
  bool _isRecycled = true;
  int _rings = 0;
};

class BulletManagerr {
 public:
  explicit BulletManagerr(engine::Transform& parent) : _parent(&parent) {}
  void OnPlay() { _isPlaying = true; }
  // Stops the battle's blasts: every live one is recycled.
  void OnCancel();
  bool isPlaying() const { return _isPlaying; }

  // A free area blast (a new one when none is free), started at `pos`.
  BombAllBullet& PlayAreaBlast(float cubeWH, int count, float duration, glm::vec2 pos);
  int LiveBlasts() const;

 private:
  engine::Transform* _parent;
  bool _isPlaying = false;
  std::vector<std::unique_ptr<BombAllBullet>> _pool;
};
