#pragma once
// The blasts of the cube battles and their pools. A blast is a pooled object that destroys the cubes
// in an area by asking the collision layer for the colliders there (at most 25 a query) and hitting
// each cube with more than its hp; its work is spread over one-shot timers. The area blast clears
// growing squares around its centre, the column blast runs up and down its column and the row blast
// along its row, nearest cube first. Every pending step is kept as a timer handle and cancelled when
// the blast goes back to its pool, so no step ever runs for a recycled blast, and a step looks its
// cube up again and skips one that is cleared or destroyed. The battle's pause does not stop the
// steps: they finish against the standing cubes.
#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "battle/cubes/GameBaseObject.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "core/pool/IPoolBehaviour.h"
#include "engine/scene/Handle.h"
#include "engine/time/TimerService.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CubeObject;

class BulletBase : public GameBaseObject, public IPoolBehaviour {
 public:
  static constexpr int kMaxHits = 25;
  // How far inside its edges a query box is taken (see Query).
  static constexpr float kEdgeInset = 0.1f;
  // Where a resting blast waits.
  static constexpr glm::vec3 kParkedPos{3000.0f, 3000.0f, 0.0f};

  // Set on the template; the blasts do not read them.
  engine::SpriteRenderer* sprRenderer = nullptr;
  float wide = 0;
  float height = 0;
  float atk = 0;
  // The collision layers the queries look at (the cubes' layer unless the template says otherwise).
  std::uint32_t layerMask;

  BulletBase();
  float wideHalf() const { return wide * 0.5f; }
  float heightHalf() const { return height * 0.5f; }
  glm::vec2 pos() const { return _pos; }
  // Steps (and the recycling) still to come.
  int pendingSteps() const;

  void OnAwake() override {}
  void OnStart() override {}
  virtual void OnUpdate(float time) {}
  // Cancels every pending step, parks and hides the blast (the pool has marked it recycled).
  void OnRecycle() override;
  // Hands the blast back to its pool; nothing when it rests already.
  virtual void Recycle() = 0;

  // Hits a cube with its hp + 100 when it still stands (not cleared, not destroyed); false otherwise.
  static bool HitStanding(CubeObject* cube);

 protected:
  // The colliders overlapping the box, at most kMaxHits of them, in the fixed buffer.
  std::span<engine::Collider2D*> Query(glm::vec2 center, glm::vec2 size);
  // A one-shot step `delay` seconds from now on game time, kept so recycling can cancel it.
  void Schedule(float delay, std::function<void()> step);
  void ScheduleRecycle(float delay);
  void Place(glm::vec2 pos);

  glm::vec2 _pos{kParkedPos};
  std::array<engine::Collider2D*, kMaxHits> _physicsResults{};
  std::vector<engine::TimerHandle> _list;
};

// Ring k = 1...count at (k - 1) x duration: every cube in the square of half size (2k + 1) x
// cubeWH around the centre is hit; recycled after count x (duration + 0.01) s.
class BombAllBullet : public BulletBase {
 public:
  static constexpr const char* kTypeName = "BombAllBullet";
  std::string TypeName() const override { return kTypeName; }
  void Recycle() override;
  static constexpr float kDuration = 0.2f;
  static constexpr int kRange = 2;

  // A bomb's blast: kRange rings kDuration apart.
  void OnPlay(float cubeWH, glm::vec2 pos) { OnPlay(cubeWH, kRange, kDuration, pos); }
  void OnPlay(float cubeWH, int count, float duration, glm::vec2 pos);
  // Rings run since the last start.
  int rings() const { return _rings; }
  // The square of ring k around the blast's centre: its centre and size.
  static glm::vec4 RingBox(glm::vec2 pos, float cubeWH, int k);

 private:
  void Ring(int k);
  float _cubeWideHalf = 0;
  int _rings = 0;
};

// The cubes of one line, split at the blast and ordered nearest first on both sides; step i of
// each side (i x 0.1 s) destroys its i-th cube; recycled after the longer side's size x 0.11 s.
class LineBullet : public BulletBase {
 public:
  static constexpr float kDuration = 0.1f;

  LineBullet();
  void OnPlay(float cubeWH, glm::vec2 pos);
  // The query box of a blast at pos: centre and size.
  virtual glm::vec4 Box(float cubeWH, glm::vec2 pos) const = 0;
  // The two sides as the last start found them, nearest first.
  const std::vector<engine::Handle<CubeObject>>& nearSide() const { return _near; }
  const std::vector<engine::Handle<CubeObject>>& farSide() const { return _far; }
  // Sorts found cubes into the two sides, each nearest first (for tests of the order alone).
  void Split(std::span<CubeObject* const> cubes, glm::vec2 pos);

 protected:
  // The coordinate the line runs along.
  virtual float Along(glm::vec3 p) const = 0;
  void Step(bool nearSide, int index);

  // Below/left of the blast, and level or above/right of it.
  std::vector<engine::Handle<CubeObject>> _near;
  std::vector<engine::Handle<CubeObject>> _far;
};

// Runs along the bomb's column, x +/- cubeWH and y +/- 13 x cubeWH: the lower side is the
// "down" list, the rest the "up" list.
class BombColumnBullet : public LineBullet {
 public:
  static constexpr const char* kTypeName = "BombColumnBullet";
  std::string TypeName() const override { return kTypeName; }
  glm::vec4 Box(float cubeWH, glm::vec2 pos) const override;
  void Recycle() override;

 protected:
  float Along(glm::vec3 p) const override { return p.y; }
};

// Runs along the bomb's row over the screen's width less half a cell on each side, one cell high:
// the left side and the rest (the right side).
class BombRowBullet : public LineBullet {
 public:
  static constexpr const char* kTypeName = "BombRowBullet";
  std::string TypeName() const override { return kTypeName; }
  glm::vec4 Box(float cubeWH, glm::vec2 pos) const override;
  void Recycle() override;

 protected:
  float Along(glm::vec3 p) const override { return p.x; }
};

// The three blast pools ("Bullet/bullet_bomb_*" templates under the battle layer), the blasts taken
// since the last update and the live ones, and the looped update timer of the running battle.
class BulletManagerr {
 public:
  explicit BulletManagerr(engine::Transform& parent);
  ~BulletManagerr();
  BulletManagerr(const BulletManagerr&) = delete;
  BulletManagerr& operator=(const BulletManagerr&) = delete;
  // The newest manager alive (the app's one), which the bomb cubes release their blasts through.
  static BulletManagerr* Current() { return _current; }

  // A blast from T's pool, in the cache list until the next update; null when its template cannot
  // be built.
  template <class T>
  T* SpawnNewBullet() {
    auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>();
    engine::Handle<T> t = pool ? pool->Allocate() : engine::Handle<T>();
    if (!t) return nullptr;
    _cachelist.push_back(engine::Handle<BulletBase>(t));
    return t.get();
  }
  // The super rush's closing sweep and the tests: a free area blast started at pos.
  BombAllBullet* PlayAreaBlast(float cubeWH, int count, float duration, glm::vec2 pos);

  // The looped update timer (period: the frame's unscaled time now).
  void OnPlay();
  void OnUpdate(float time);
  // Stops the timer and recycles every live blast, cancelling their pending steps.
  void OnCancel();
  bool isPlaying() const;
  // Blasts taken and not yet recycled.
  int LiveBlasts() const;

 private:
  void MoveCacheToList();

  inline static BulletManagerr* _current = nullptr;
  std::vector<engine::Handle<BulletBase>> _cachelist;
  std::vector<engine::Handle<BulletBase>> _list;
  engine::TimerHandle _timer;
};
