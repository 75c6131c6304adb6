#pragma once
// The memory of tweens: every node (with its shared count), track and sequence part list comes from
// free lists by size, so once a scene has played its tweens a new one takes the blocks an old one
// gave back and starts without a heap allocation. A track goes back when its tween dies (kill or
// completion); a node when its last handle is dropped, so a stale handle never reaches the memory of
// a newer tween. A size class that runs dry grows by half again, so later peaks find blocks made
// earlier. Each TweenManager owns one pool; every block holds the pool alive, since handles may
// outlive the manager. One thread only, as the tween phase.
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

class TweenPool {
 public:
  TweenPool() = default;
  TweenPool(const TweenPool&) = delete;
  TweenPool& operator=(const TweenPool&) = delete;
  ~TweenPool();

  // A block of at least `bytes`, aligned for any ordinary type; blocks larger than the biggest size
  // class come from the heap each time.
  void* Take(std::size_t bytes);
  // Gives back a block taken for `bytes`.
  void Give(void* p, std::size_t bytes) noexcept;
  // Makes sure `count` blocks for `bytes` can be taken at once without the heap.
  void Reserve(std::size_t bytes, std::size_t count);

  // Blocks waiting in the free lists, and blocks ever taken from the heap (for tests).
  std::size_t idleBlocks() const { return idle_; }
  std::size_t madeBlocks() const { return made_; }

  static constexpr std::size_t kGrain = alignof(std::max_align_t);
  static constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB are pooled

 private:
  struct Free {
    Free* next;
  };
  static std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
  std::array<Free*, kClasses> free_{};
  std::array<std::size_t, kClasses> madeIn_{};
  std::size_t idle_ = 0;
  std::size_t made_ = 0;
};

// A standard allocator over a pool, for std::allocate_shared and containers.
template <class T>
class PoolAllocator {
 public:
  using value_type = T;
  explicit PoolAllocator(std::shared_ptr<TweenPool> pool) noexcept : pool_(std::move(pool)) {}
  template <class U>
  PoolAllocator(const PoolAllocator<U>& o) noexcept : pool_(o.pool()) {}  // NOLINT: rebinding

  T* allocate(std::size_t n) { return static_cast<T*>(pool_->Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { pool_->Give(p, n * sizeof(T)); }

  const std::shared_ptr<TweenPool>& pool() const { return pool_; }
  template <class U>
  bool operator==(const PoolAllocator<U>& o) const {
    return pool_ == o.pool();
  }

 private:
  std::shared_ptr<TweenPool> pool_;
};

// Destroys an object made by PoolMake and gives its block back.
template <class Base>
struct PoolDelete {
  std::shared_ptr<TweenPool> pool;
  std::size_t bytes = 0;
  void operator()(Base* p) const noexcept {
    p->~Base();
    pool->Give(p, bytes);
  }
};

template <class Base>
using PoolPtr = std::unique_ptr<Base, PoolDelete<Base>>;

// A T made in a block of `pool`, owned as its base (which must have a virtual destructor).
template <class Base, class T, class... Args>
PoolPtr<Base> PoolMake(const std::shared_ptr<TweenPool>& pool, Args&&... args) {
  static_assert(std::has_virtual_destructor_v<Base> || std::is_same_v<Base, T>);
  void* block = pool->Take(sizeof(T));
  T* made;
  try {
    made = new (block) T(std::forward<Args>(args)...);
  } catch (...) {
    pool->Give(block, sizeof(T));
    throw;
  }
  return PoolPtr<Base>(made, PoolDelete<Base>{pool, sizeof(T)});
}

}  // namespace engine
