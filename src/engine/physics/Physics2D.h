#pragma once
// The 2D collision world of a runtime (rt.Get<engine::Physics2D>()): every Collider2D and Body2D of
// the run, the contact pass and the overlap queries. Our own code, no library.
//
// One pass a frame, in the physics phase (after Update, timers and tweens, before LateUpdate):
// 1. dynamic bodies fall and take their waiting forces; kinematic ones move by their velocity;
// 2. every active, enabled collider is placed in a uniform grid, and the pairs whose shapes overlap
//    now (touching counts) are found - whatever made them overlap: movement, enabling, a radius,
//    size or scale change;
// 3. solid pairs with a dynamic body are separated along the contact normal;
// 4. enter (overlapping now, not in the last pass), stay and exit (overlapping in the last pass,
//    not now, or disabled since) are delivered pair by pair in collider creation order, to the
//    listeners of the older collider's object first.
// What a callback changes (a collider made, moved, disabled or destroyed) counts from the next
// pass; an object destroyed meanwhile gets no callback, and a pair whose collider was destroyed
// ends without an exit.
//
// Pairs are skipped on the same object, on the same body, and between layers told to ignore each
// other. A collider without a body, or with a kinematic one, is never pushed.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

namespace engine {

class Runtime;

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
// The queries' usual result buffer.
inline constexpr std::size_t kMaxOverlapResults = 25;
using OverlapResults = std::array<Collider2D*, kMaxOverlapResults>;

class Physics2D {
 public:
  explicit Physics2D(Runtime& rt);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // World units per second squared; (0, -9.81) by default.
  glm::vec2 gravity{0.0f, -9.81f};

  // Layer pairs that never meet in the contact pass (the queries use their own mask).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // The broad phase's cell, in world units (default 1); about the size of the common colliders.
  void SetCellSize(float size);
  float cellSize() const { return cellSize_; }

  // Active, enabled colliders whose layer is in `layerMask` that overlap the circle / the box (size
  // is the full extent, angle in degrees counter-clockwise), written in creation order into
  // `results` up to its size; returns how many. Triggers count. Shapes are taken as they are now.
  int OverlapCircle(glm::vec2 center, float radius, std::span<Collider2D*> results,
                    std::uint32_t layerMask = kAllLayers) const;
  int OverlapBox(glm::vec2 center, glm::vec2 size, float angle, std::span<Collider2D*> results,
                 std::uint32_t layerMask = kAllLayers) const;
  // The point of the collider nearest to `point`.
  static glm::vec2 ClosestPoint(glm::vec2 point, const Collider2D& collider) {
    return collider.ClosestPoint(point);
  }

  // The pass; the runtime calls it once a frame with the scaled frame time.
  void Step(float dt);

  // Pairs overlapping after the last pass (for dumps and tests).
  std::size_t contactCount() const { return prev_.size(); }
  std::size_t colliderCount() const;

 private:
  friend class Collider2D;
  friend class Body2D;
  struct Entry {
    Collider2D* collider;
    std::uint32_t serial;
    // Active and without contact listeners when this pass placed it: its side of an event is
    // skipped without a visit, unless a component was attached anywhere since.
    bool quiet = false;
  };
  struct BodyEntry {
    Body2D* body;
  };
  struct BodyOf {
    const Object* object;
    Body2D* body;
  };
  // What the shape tests of a pair read of a collider, taken once a pass (kept small: a pair's newer
  // side is read in no useful order).
  struct Proxy {
    WorldShape2D shape;
    Body2D* body;
    const Object* object;
    std::uint32_t entry;  // index into entries_
    std::uint32_t serial;
    bool trigger;
  };
  // What the pair search reads of a proxy, apart, so that the proxies of a cell's items are few
  // cache lines: every candidate pair in a cell is tried on these.
  struct Bounds {
    glm::vec2 min, max;
    std::uint32_t layerBit, layerMask;
  };
  struct CellItem {
    std::int32_t ix, iy;
    std::uint32_t proxy;
  };
  // Two proxies whose bounds meet, older first.
  struct Candidate {
    std::uint32_t first, second;
  };
  struct Pair {
    std::uint64_t key;   // older serial << 32 | newer serial
    std::uint32_t a, b;  // entry indices, a older
    glm::vec2 point;
    glm::vec2 normal;  // from a towards b
    float depth;
    bool trigger;
  };
  // A pair that may separate: solid, with a dynamic body.
  struct Push {
    std::uint32_t pair;  // into pairs_
    Body2D* bodyA;
    Body2D* bodyB;
  };
  struct Remembered {
    std::uint64_t key;
    std::uint32_t a, b;  // entry indices, good until the entries are compacted
    bool trigger;
  };
  enum class EventKind : std::uint8_t { Enter, Stay, Exit };
  // Its contact's point, normal and depth stay in pairs_ (an exit has none), so the events of a
  // crowded pass are few cache lines.
  static constexpr std::uint32_t kNoPair = 0xffffffffu;
  struct Event {
    EventKind kind;
    bool trigger;
    std::uint32_t a, b;
    std::uint32_t pair;  // into pairs_, or kNoPair
  };

  std::uint32_t Register(Collider2D& c);
  void Unregister(Collider2D& c);
  void Register(Body2D& b);
  void Unregister(Body2D& b);
  void Compact();
  void ReserveWorkingSets();
  void Integrate(float dt);
  void BuildProxies();
  void FindPairs();
  void TestPair(std::uint32_t p, std::uint32_t q);
  // A stable counting sort of `from` into `to` by key(item) < keys; leaves where each key's items
  // begin in bucketStart_.
  template <class T, class Key>
  void CountingSort(const std::vector<T>& from, std::vector<T>& to, std::size_t keys, Key key);
  void Separate();
  void Diff();
  void Deliver();
  bool Quiet(std::uint32_t entry) const {
    return entries_[entry].quiet && Object::attachments() == attachmentsAtBuild_;
  }
  void DeliverTo(const Event& ev, std::uint32_t selfEntry, std::uint32_t otherEntry, bool selfFirst);
  static void RefreshListeners(Collider2D& c);
  int Query(const WorldShape2D& q, std::span<Collider2D*> results, std::uint32_t layerMask) const;
  std::int64_t FindEntry(std::uint32_t serial) const;

  Runtime& rt_;
  std::size_t hook_ = 0;
  float cellSize_ = 1.0f;
  std::array<std::uint32_t, 32> collides_;
  std::uint32_t nextSerial_ = 1;
  bool deadEntries_ = false;
  bool compacted_ = false;  // since the last pass remembered its pairs
  bool deadBodies_ = false;
  bool delivering_ = false;
  std::uint64_t attachmentsAtBuild_ = 0;
  std::vector<Entry> entries_;
  std::vector<BodyEntry> bodies_;
  // Per-pass working sets, kept so that a steady pass allocates nothing (ReserveWorkingSets).
  std::vector<Proxy> proxies_;
  std::vector<CellItem> cells_;
  std::vector<Bounds> bounds_;  // by proxy
  std::vector<CellItem> sorted_;
  std::vector<BodyOf> bodyObjects_;
  std::vector<std::uint32_t> bucketStart_;
  std::vector<std::uint32_t> bucketFill_;
  std::vector<std::uint32_t> oversized_;
  std::vector<Candidate> candidates_;
  std::vector<Candidate> orderedCandidates_;
  std::vector<Pair> pairs_;    // in key order
  std::vector<Push> pushing_;  // in pair order
  std::vector<Remembered> prev_;
  std::vector<Remembered> next_;
  std::vector<Event> events_;
};

}  // namespace engine
