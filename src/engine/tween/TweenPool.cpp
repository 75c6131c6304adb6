#include "engine/tween/TweenPool.h"

namespace engine {

TweenPool::~TweenPool() {
  for (Free*& head : free_)
    while (head) {
      Free* next = head->next;
      ::operator delete(head);
      head = next;
    }
}

void* TweenPool::Take(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  const std::size_t c = ClassOf(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  if (Free* head = free_[c]) {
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
  ++idle_;
}

}  // namespace engine
