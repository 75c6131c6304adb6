#include "engine/tween/TweenPool.h"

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
  ++made_;
  return ::operator new((c + 1) * kGrain);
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

}  // namespace engine
