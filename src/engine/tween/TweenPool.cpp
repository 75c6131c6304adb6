#include "engine/tween/TweenPool.h"

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_POOL_ASAN 1
#endif
#endif
#ifdef VELMORA_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

// A resting block is poisoned under AddressSanitizer, so a stale pointer into a dead tween is still
// reported as a use after free although the memory never went back to the heap.
void Poison(void* p, std::size_t bytes) {
#ifdef VELMORA_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(p, bytes);
#else
  (void)p, (void)bytes;
#endif
}
void Unpoison(void* p, std::size_t bytes) {
#ifdef VELMORA_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#else
  (void)p, (void)bytes;
#endif
}

}  // namespace

TweenPool::~TweenPool() {
  for (std::size_t c = 0; c < kClasses; ++c)
    while (Free* head = free_[c]) {
      Unpoison(head, (c + 1) * kGrain);
      Free* next = head->next;
      ::operator delete(head);
      free_[c] = next;
    }
}

void* TweenPool::Take(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  const std::size_t c = ClassOf(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  if (Free* head = free_[c]) {
    Unpoison(head, (c + 1) * kGrain);
    free_[c] = head->next;
    --idle_;
    return head;
  }
  // A class that runs dry grows by half of what it holds besides the block asked for, so a scene
  // whose tweens peak a little higher later than they did at first finds the blocks already made.
  const std::size_t size = (c + 1) * kGrain;
  for (std::size_t extra = madeIn_[c] / 2; extra > 0; --extra) {
    auto* block = static_cast<Free*>(::operator new(size));
    block->next = free_[c];
    free_[c] = block;
    Poison(block, size);
    ++idle_;
  }
  const std::size_t grown = 1 + madeIn_[c] / 2;
  madeIn_[c] += grown;
  made_ += grown;
  return ::operator new(size);
}

void TweenPool::Give(void* p, std::size_t bytes) noexcept {
  if (!p) return;
  if (bytes == 0) bytes = 1;
  const std::size_t c = ClassOf(bytes);
  if (c >= kClasses) {
    ::operator delete(p);
    return;
  }
  auto* block = static_cast<Free*>(p);
  block->next = free_[c];
  free_[c] = block;
  Poison(block, (c + 1) * kGrain);
  ++idle_;
}

void TweenPool::Reserve(std::size_t bytes, std::size_t count) {
  if (bytes == 0) bytes = 1;
  if (ClassOf(bytes) >= kClasses) return;
  std::vector<void*> taken;
  taken.reserve(count);
  for (std::size_t i = 0; i < count; ++i) taken.push_back(Take(bytes));
  for (void* p : taken) Give(p, bytes);
}

}  // namespace engine
