#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Runtime.h"
#include "engine/physics/Shapes2D.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

using shapes2d::kSlop;

// A proxy that would cover more cells than this is tested against every other one instead.
constexpr std::int64_t kMaxCellsPerProxy = 64;

void CheckLayer(int l) {
  if (l < 0 || l > 31) throw std::out_of_range("a collider layer is 0 to 31, not " + std::to_string(l));
}

std::int32_t CellOf(float v, float inv) {
  float c = std::floor(v * inv);
  // Far-away or broken positions still land in a cell (a parked object at 5000 is ordinary).
  return static_cast<std::int32_t>(std::clamp(c, -1.0e9f, 1.0e9f));
}

std::uint32_t Hash(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
}

// The cell items a collider about the size of a cell makes (it overlaps at most 2 x 2 cells).
constexpr std::size_t kCellsPerCollider = 4;

// How far ahead the passes that jump through memory (cell items to proxies, events to colliders and
// objects) ask for what they will read: a world larger than the caches then waits on memory once per
// stretch instead of once per item.
constexpr std::size_t kAhead = 8;

// Every cache line of *p.
template <class T>
void Prefetch(const T* p) {
  const char* c = reinterpret_cast<const char*>(p);
  for (std::size_t at = 0; at < sizeof(T); at += 64) __builtin_prefetch(c + at);
  if (sizeof(T) > 1) __builtin_prefetch(c + sizeof(T) - 1);
}

bool Finite(const WorldShape2D& s) {
  return std::isfinite(s.min.x) && std::isfinite(s.min.y) && std::isfinite(s.max.x) && std::isfinite(s.max.y);
}

}  // namespace

Physics2D::Physics2D(Runtime& rt) : rt_(rt) {
  collides_.fill(kAllLayers);
  hook_ = rt_.AddHook(Phase::Physics, [this] { Step(rt_.time().deltaTime()); });
}

Physics2D::~Physics2D() {
  rt_.RemoveHook(hook_);
  for (auto& e : entries_)
    if (e.collider) e.collider->world_ = nullptr;
  for (auto& b : bodies_)
    if (b.body) b.body->world_ = nullptr;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  CheckLayer(a);
  CheckLayer(b);
  if (ignore) {
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
  CheckLayer(a);
  CheckLayer(b);
  return (collides_[a] & (1u << b)) == 0;
}

void Physics2D::SetCellSize(float size) {
  if (!(size > 0) || !std::isfinite(size)) throw std::invalid_argument("the cell size must be above 0");
  cellSize_ = size;
}

std::size_t Physics2D::colliderCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.collider != nullptr; }));
}

std::uint32_t Physics2D::Register(Collider2D& c) {
  std::uint32_t s = nextSerial_++;
  entries_.push_back({&c, s});
  return s;
}

std::int64_t Physics2D::FindEntry(std::uint32_t serial) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                             [](const Entry& e, std::uint32_t s) { return e.serial < s; });
  if (it == entries_.end() || it->serial != serial) return -1;
  return it - entries_.begin();
}

void Physics2D::Unregister(Collider2D& c) {
  std::int64_t i = FindEntry(c.serial_);
  if (i >= 0 && entries_[i].collider == &c) {
    entries_[i].collider = nullptr;
    deadEntries_ = true;
  }
}

void Physics2D::Register(Body2D& b) {
  bodies_.push_back({&b});
}

void Physics2D::Unregister(Body2D& b) {
  for (auto& e : bodies_)
    if (e.body == &b) {
      e.body = nullptr;
      deadBodies_ = true;
    }
}

void Physics2D::Compact() {
  if (deadEntries_) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.collider; }),
        entries_.end());
    deadEntries_ = false;
    compacted_ = true;
  }
  if (deadBodies_) {
    bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(), [](const BodyEntry& e) { return !e.body; }),
                  bodies_.end());
    deadBodies_ = false;
  }
}

void Physics2D::Step(float dt) {
  if (delivering_) return;  // a pass never runs inside its own callbacks
  Compact();
  ReserveWorkingSets();
  Integrate(dt);
  BuildProxies();
  FindPairs();
  Separate();
  Diff();
  Deliver();
}

void Physics2D::ReserveWorkingSets() {
  // From every registered collider, the resting ones of pools included: a battle registers what it
  // can hold when it warms its pools at its start, so the sets take their room then, and a pass
  // that meets a fuller moment than any before still has it. Past that (colliders much larger than
  // a cell, crowds of contacts) they grow as they must and keep what they grew to.
  const std::size_t n = entries_.size();
  auto atLeast = [](auto& v, std::size_t k) {
    if (v.capacity() < k) v.reserve(std::max(k, 2 * v.capacity()));
  };
  atLeast(proxies_, n);
  atLeast(bounds_, n);
  atLeast(oversized_, n);
  atLeast(bodyObjects_, bodies_.size());
  atLeast(cells_, kCellsPerCollider * n);
  atLeast(sorted_, cells_.capacity());
  // A dense grid has at most two buckets per cell item, and 256 more.
  atLeast(bucketStart_, 2 * cells_.capacity() + 257);
  atLeast(bucketFill_, bucketStart_.capacity());
  atLeast(candidates_, n);
  atLeast(orderedCandidates_, candidates_.capacity());
  atLeast(pairs_, candidates_.capacity());
  atLeast(prev_, pairs_.capacity());
  atLeast(next_, pairs_.capacity());
  atLeast(events_, pairs_.capacity() + prev_.capacity());
}

void Physics2D::Integrate(float dt) {
  if (dt <= 0) return;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Body2D* b = bodies_[i].body;
    if (!b || !b->IsActiveAndEnabled()) continue;
    glm::vec2 delta;
    if (b->kinematic_) {
      delta = b->velocity_ * dt;
    } else {
      // Exact for an acceleration that holds over the step: y = y0 + v t + a t^2 / 2.
      glm::vec2 a = gravity * b->gravityScale_ + b->force_ / b->mass_;
      delta = b->velocity_ * dt + 0.5f * a * dt * dt;
      b->velocity_ += a * dt;
    }
    b->force_ = glm::vec2(0.0f);
    if (delta.x != 0 || delta.y != 0) {
      Transform& t = b->transform();
      t.SetPosition(t.position() + glm::vec3(delta, 0.0f));
    }
  }
}

void Physics2D::BuildProxies() {
  proxies_.clear();
  bounds_.clear();
  // The bodies that colliders may belong to, by object, for a quick walk up each collider's parents.
  bodyObjects_.clear();
  for (auto& e : bodies_)
    if (e.body && e.body->IsActiveAndEnabled()) bodyObjects_.push_back({&e.body->object(), e.body});
  std::sort(bodyObjects_.begin(), bodyObjects_.end(),
            [](const BodyOf& x, const BodyOf& y) { return x.object < y.object; });
  attachmentsAtBuild_ = Object::attachments();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Two stages ahead: the far collider, then the object of a nearer one (read from the collider
    // asked for before). A collider not on an object yet has no object to follow.
    if (i + 2 * kAhead < entries_.size())
      if (Collider2D* ahead = entries_[i + 2 * kAhead].collider) Prefetch(ahead);
    if (i + kAhead < entries_.size())
      if (Collider2D* ahead = entries_[i + kAhead].collider)
        if (Object* o = ahead->owner()) Prefetch(o);
    Entry& entry = entries_[i];
    entry.quiet = false;
    Collider2D* c = entry.collider;
    if (!c || !c->IsActiveAndEnabled()) continue;
    RefreshListeners(*c);
    entry.quiet = c->listeners_.empty();
    Proxy p;
    p.shape = c->ComputeWorldShape();
    if (!Finite(p.shape)) continue;
    p.object = &c->object();
    p.body = nullptr;
    if (!bodyObjects_.empty())
      for (const Object* o = p.object; o && !p.body; o = o->parent()) {
        auto it = std::lower_bound(bodyObjects_.begin(), bodyObjects_.end(), o,
                                   [](const BodyOf& x, const Object* y) { return x.object < y; });
        if (it != bodyObjects_.end() && it->object == o) p.body = it->body;
      }
    p.entry = static_cast<std::uint32_t>(i);
    p.serial = entries_[i].serial;
    int layer = c->layer();
    p.trigger = c->isTrigger();
    proxies_.push_back(p);
    bounds_.push_back({p.shape.min, p.shape.max, 1u << layer, collides_[layer]});
  }
}

template <class T, class Key>
void Physics2D::CountingSort(const std::vector<T>& from, std::vector<T>& to, std::size_t keys, Key key) {
  bucketStart_.assign(keys + 1, 0);
  for (const T& x : from) ++bucketStart_[key(x) + 1];
  for (std::size_t k = 0; k < keys; ++k) bucketStart_[k + 1] += bucketStart_[k];
  to.resize(from.size());
  bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (const T& x : from) to[bucketFill_[key(x)]++] = x;
}

void Physics2D::FindPairs() {
  pairs_.clear();
  pushing_.clear();
  cells_.clear();
  oversized_.clear();
  candidates_.clear();
  const float inv = 1.0f / cellSize_;
  std::int32_t minX = 0, minY = 0, maxX = -1, maxY = -1;
  for (std::uint32_t p = 0; p < proxies_.size(); ++p) {
    const WorldShape2D& s = proxies_[p].shape;
    // Widened by the touching slop, so that every pair the shapes count as touching shares a cell.
    std::int32_t x0 = CellOf(s.min.x - kSlop, inv), x1 = CellOf(s.max.x + kSlop, inv);
    std::int32_t y0 = CellOf(s.min.y - kSlop, inv), y1 = CellOf(s.max.y + kSlop, inv);
    if ((std::int64_t(x1) - x0 + 1) * (std::int64_t(y1) - y0 + 1) > kMaxCellsPerProxy) {
      oversized_.push_back(p);
      continue;
    }
    if (maxX < minX) {
      minX = x0, maxX = x1, minY = y0, maxY = y1;
    } else {
      minX = std::min(minX, x0), maxX = std::max(maxX, x1);
      minY = std::min(minY, y0), maxY = std::max(maxY, y1);
    }
    for (std::int32_t y = y0; y <= y1; ++y)
      for (std::int32_t x = x0; x <= x1; ++x) cells_.push_back({x, y, p});
  }

  // Counting sort of the cell items into buckets. Where the occupied cells fill their bounding
  // rectangle well (a battle field), each cell is its own bucket, row by row, so that neighbouring
  // cells are visited together and no two cells share one; a sparse world hashes them instead.
  const std::int64_t spanX = std::int64_t(maxX) - minX + 1, spanY = std::int64_t(maxY) - minY + 1;
  const bool dense = spanX > 0 && spanY > 0 && spanX * spanY <= std::int64_t(cells_.size()) * 2 + 256;
  std::size_t buckets = 256;
  if (dense)
    buckets = static_cast<std::size_t>(spanX * spanY);
  else
    while (buckets < cells_.size() * 2) buckets *= 2;
  const std::uint32_t mask = static_cast<std::uint32_t>(buckets - 1);
  auto bucketOf = [&](const CellItem& c) -> std::uint32_t {
    if (dense)
      return static_cast<std::uint32_t>((std::int64_t(c.iy) - minY) * spanX + (std::int64_t(c.ix) - minX));
    return Hash(c.ix, c.iy) & mask;
  };
  CountingSort(cells_, sorted_, buckets, bucketOf);

  // The pairs whose bounds meet, from the compact bounds (a bucket's few stay in the nearest cache
  // while its pairs are tried; in a large world they are asked for a few items ahead, as the items
  // of a cell name proxies anywhere). Their shapes are tested afterwards.
  for (std::size_t b = 0; b < buckets; ++b) {
    std::uint32_t begin = bucketStart_[b], end = bucketStart_[b + 1];
    for (std::uint32_t i = begin; i < end; ++i) {
      if (i + 2 * kAhead < sorted_.size()) Prefetch(&bounds_[sorted_[i + 2 * kAhead].proxy]);
      const CellItem& ci = sorted_[i];
      const Bounds& a = bounds_[ci.proxy];
      for (std::uint32_t j = i + 1; j < end; ++j) {
        const CellItem& cj = sorted_[j];
        if (ci.ix != cj.ix || ci.iy != cj.iy) continue;
        const Bounds& c = bounds_[cj.proxy];
        if (!(a.layerMask & c.layerBit)) continue;
        if (!shapes2d::BoundsOverlap(a.min, a.max, c.min, c.max)) continue;
        // A pair shares several cells; it is tested in the one holding the corner of its overlap.
        if (CellOf(std::max(a.min.x, c.min.x) - kSlop, inv) != ci.ix ||
            CellOf(std::max(a.min.y, c.min.y) - kSlop, inv) != ci.iy)
          continue;
        candidates_.push_back({std::min(ci.proxy, cj.proxy), std::max(ci.proxy, cj.proxy)});
      }
    }
  }
  for (std::size_t k = 0; k < oversized_.size(); ++k) {
    std::uint32_t o = oversized_[k];
    for (std::uint32_t p = 0; p < proxies_.size(); ++p) {
      if (p == o) continue;
      // Two oversized ones meet once.
      if (p > o && std::binary_search(oversized_.begin(), oversized_.end(), p)) continue;
      if (!(bounds_[o].layerMask & bounds_[p].layerBit)) continue;
      if (!shapes2d::BoundsOverlap(bounds_[o].min, bounds_[o].max, bounds_[p].min, bounds_[p].max)) continue;
      candidates_.push_back({std::min(o, p), std::max(o, p)});
    }
  }

  // Into key order before the shapes are tested, so that the pairs come out in it: proxies are in
  // entry order, which is serial order, so the order of (older, newer) proxy is the key's. A
  // counting sort by the older, then each one's few partners by the newer.
  CountingSort(candidates_, orderedCandidates_, proxies_.size(), [](const Candidate& c) { return c.first; });
  constexpr std::ptrdiff_t kInsertionLimit = 16;
  auto byNewer = [](const Candidate& x, const Candidate& y) { return x.second < y.second; };
  for (std::size_t p = 0; p < proxies_.size(); ++p) {
    auto first = orderedCandidates_.begin() + bucketStart_[p],
         last = orderedCandidates_.begin() + bucketStart_[p + 1];
    if (last - first < 2) continue;
    if (last - first > kInsertionLimit) {
      std::sort(first, last, byNewer);
      continue;
    }
    for (auto it = first + 1; it != last; ++it)
      for (auto k = it; k != first && byNewer(*k, *(k - 1)); --k) std::iter_swap(k, k - 1);
  }
  // The older proxies come in order; the newer ones are asked for a few pairs ahead.
  for (std::size_t k = 0; k < orderedCandidates_.size(); ++k) {
    if (k + kAhead < orderedCandidates_.size()) Prefetch(&proxies_[orderedCandidates_[k + kAhead].second]);
    TestPair(orderedCandidates_[k].first, orderedCandidates_[k].second);
  }
}

void Physics2D::TestPair(std::uint32_t p, std::uint32_t q) {
  const Proxy& a = proxies_[p];
  const Proxy& b = proxies_[q];
  if (a.object == b.object) return;
  if (a.body && a.body == b.body) return;
  shapes2d::Manifold m;
  if (!shapes2d::Overlap(a.shape, b.shape, &m)) return;
  Pair pr;
  pr.key = (std::uint64_t(a.serial) << 32) | b.serial;
  pr.a = a.entry;
  pr.b = b.entry;
  pr.point = m.point;
  pr.normal = m.normal;
  pr.depth = m.depth;
  pr.trigger = a.trigger || b.trigger;
  // Most pairs (triggers, pairs without a falling body) push nothing: the separation walks only
  // the others.
  if (!pr.trigger && pr.depth > 0 && ((a.body && !a.body->kinematic_) || (b.body && !b.body->kinematic_)))
    pushing_.push_back({static_cast<std::uint32_t>(pairs_.size()), a.body, b.body});
  pairs_.push_back(pr);
}

void Physics2D::Separate() {
  for (const Push& pushing : pushing_) {
    const Pair& p = pairs_[pushing.pair];
    Body2D* bodyA = pushing.bodyA;
    Body2D* bodyB = pushing.bodyB;
    bool da = bodyA && !bodyA->kinematic_;
    bool db = bodyB && !bodyB->kinematic_;
    if (!da && !db) continue;
    float shareA = da && db ? 0.5f : (da ? 1.0f : 0.0f);
    float shareB = 1.0f - shareA;
    auto push = [&](Body2D* body, glm::vec2 n, float share) {
      if (share <= 0) return;
      Transform& t = body->transform();
      t.SetPosition(t.position() + glm::vec3(n * (p.depth * share), 0.0f));
      float vn = glm::dot(body->velocity_, n);
      if (vn < 0) body->velocity_ -= vn * n;  // no more motion into the other
    };
    push(bodyA, -p.normal, shareA);
    push(bodyB, p.normal, shareB);
  }
}

void Physics2D::Diff() {
  events_.clear();
  next_.clear();
  auto exitOf = [&](const Remembered& r) {
    std::int64_t a = r.a, b = r.b;
    if (compacted_) {  // the remembered indices moved
      a = FindEntry(static_cast<std::uint32_t>(r.key >> 32));
      b = FindEntry(static_cast<std::uint32_t>(r.key & 0xffffffffu));
    }
    if (a < 0 || b < 0) return;  // a destroyed collider ends its pairs without an exit
    events_.push_back(
        {EventKind::Exit, r.trigger, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), kNoPair});
  };
  // Each pair of this pass is remembered for the next as it is read, in one sweep.
  auto eventOf = [&](EventKind k, const Pair& p) {
    events_.push_back({k, p.trigger, p.a, p.b, static_cast<std::uint32_t>(&p - pairs_.data())});
    next_.push_back({p.key, p.a, p.b, p.trigger});
  };
  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < prev_.size()) {
    if (j == prev_.size() || (i < pairs_.size() && pairs_[i].key < prev_[j].key)) {
      eventOf(EventKind::Enter, pairs_[i++]);
    } else if (i == pairs_.size() || prev_[j].key < pairs_[i].key) {
      exitOf(prev_[j++]);
    } else {
      if (pairs_[i].trigger == prev_[j].trigger) {
        eventOf(EventKind::Stay, pairs_[i]);
      } else {  // turned trigger or solid while touching: the old contact ends, a new one begins
        exitOf(prev_[j]);
        eventOf(EventKind::Enter, pairs_[i]);
      }
      ++i;
      ++j;
    }
  }
  std::swap(prev_, next_);
  compacted_ = false;
}

void Physics2D::Deliver() {
  delivering_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{delivering_};
  // Four stages ahead: the entries of a far event, the colliders of a nearer one, then the objects
  // and listener lists of a nearer one still, then the listeners of the nearest, each read from
  // what the stage before asked for. Only live entries are followed (a callback may have destroyed
  // some), and only the sides that listen; a prefetch never faults, the loads before it read live
  // memory only (a listener list may name components gone since, which are only prefetched).
  for (std::size_t k = 0; k < events_.size(); ++k) {
    if (k + 3 * kAhead < events_.size()) {
      const Event& farthest = events_[k + 3 * kAhead];
      Prefetch(&entries_[farthest.a]);
      Prefetch(&entries_[farthest.b]);
    }
    if (k + 2 * kAhead < events_.size()) {
      const Event& far = events_[k + 2 * kAhead];
      for (std::uint32_t e : {far.a, far.b})
        if (!entries_[e].quiet)
          if (Collider2D* c = entries_[e].collider) Prefetch(c);
    }
    if (k + kAhead < events_.size()) {
      const Event& near = events_[k + kAhead];
      for (std::uint32_t e : {near.a, near.b})
        if (Collider2D* c = entries_[e].collider; c && !entries_[e].quiet) {
          Prefetch(&c->object());
          // The keep-alive in DeliverTo counts in the object's shared count, which an object made
          // by Object::Create keeps just before itself.
          __builtin_prefetch(reinterpret_cast<const char*>(&c->object()) - 8);
          if (!c->listeners_.empty()) __builtin_prefetch(c->listeners_.data());
        }
    }
    if (k + kAhead / 2 < events_.size()) {
      const Event& nearest = events_[k + kAhead / 2];
      for (std::uint32_t e : {nearest.a, nearest.b})
        if (Collider2D* c = entries_[e].collider; c && !entries_[e].quiet)
          for (const Collider2D::Listener& l : c->listeners_) Prefetch(l.component);
    }
    const Event ev = events_[k];
    if (!entries_[ev.a].collider || !entries_[ev.b].collider) continue;
    DeliverTo(ev, ev.a, ev.b, true);
    DeliverTo(ev, ev.b, ev.a, false);
  }
}

void Physics2D::RefreshListeners(Collider2D& c) {
  Object& o = c.object();
  if (c.listenersKnown_ && c.listenersVersion_ == o.componentsVersion()) return;
  c.listeners_.clear();
  for (const auto& comp : o.components())
    if (auto* l = dynamic_cast<ContactListener2D*>(comp.get()))
      c.listeners_.push_back({comp.get(), l, dynamic_cast<Behaviour*>(comp.get())});
  c.listenersVersion_ = o.componentsVersion();
  c.listenersKnown_ = true;
}

void Physics2D::DeliverTo(const Event& ev, std::uint32_t selfEntry, std::uint32_t otherEntry,
                          bool selfFirst) {
  Collider2D* self = entries_[selfEntry].collider;
  Collider2D* other = entries_[otherEntry].collider;
  if (!self || !other) return;
  // Nothing on this side listens (and nothing can have started to): its object is not visited.
  if (Quiet(selfEntry)) return;
  Object& o = self->object();
  if (o.IsDestroyed() || !o.activeInHierarchy()) return;
  RefreshListeners(*self);
  if (self->listeners_.empty()) return;
  // The object stays alive through its listeners, whatever they destroy.
  std::shared_ptr<Object> keep = o.shared_from_this();
  // By index and counted now: a listener may add components (their cache is rebuilt next time).
  const std::size_t count = self->listeners_.size();
  for (std::size_t k = 0; k < count && k < self->listeners_.size(); ++k) {
    const Collider2D::Listener entry = self->listeners_[k];
    if (entry.component->IsDestroyed()) continue;
    if (entry.behaviour && !entry.behaviour->IsActiveAndEnabled()) continue;
    ContactListener2D* listener = entry.listener;
    if (ev.trigger) {
      switch (ev.kind) {
        case EventKind::Enter:
          listener->OnTriggerEnter2D(*other);
          break;
        case EventKind::Stay:
          listener->OnTriggerStay2D(*other);
          break;
        case EventKind::Exit:
          listener->OnTriggerExit2D(*other);
          break;
      }
    } else {
      // No pass runs inside the callbacks, so the pairs stay as this pass left them.
      glm::vec2 point(0.0f), normal(0.0f);
      float depth = 0.0f;
      if (ev.pair != kNoPair) {
        const Pair& p = pairs_[ev.pair];
        point = p.point;
        normal = p.normal;
        depth = p.depth;
      }
      Collision2D c{self, other, point, selfFirst ? -normal : normal, depth};
      switch (ev.kind) {
        case EventKind::Enter:
          listener->OnCollisionEnter2D(c);
          break;
        case EventKind::Stay:
          listener->OnCollisionStay2D(c);
          break;
        case EventKind::Exit:
          listener->OnCollisionExit2D(c);
          break;
      }
    }
    // A listener may have destroyed this object or either collider.
    if (o.IsDestroyed() || !entries_[selfEntry].collider || !entries_[otherEntry].collider) return;
  }
}

int Physics2D::OverlapCircle(glm::vec2 center, float radius, std::span<Collider2D*> results,
                             std::uint32_t layerMask) const {
  return Query(shapes2d::Circle(center, radius), results, layerMask);
}

int Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angle, std::span<Collider2D*> results,
                          std::uint32_t layerMask) const {
  return Query(shapes2d::Box(center, size, angle), results, layerMask);
}

int Physics2D::Query(const WorldShape2D& q, std::span<Collider2D*> results, std::uint32_t layerMask) const {
  int n = 0;
  const int cap = static_cast<int>(results.size());
  for (std::size_t i = 0; i < entries_.size() && n < cap; ++i) {
    Collider2D* c = entries_[i].collider;
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (!(layerMask & (1u << c->layer()))) continue;
    if (shapes2d::Overlap(q, c->ComputeWorldShape())) results[n++] = c;
  }
  return n;
}

}  // namespace engine
