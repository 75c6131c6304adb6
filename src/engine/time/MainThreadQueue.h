#pragma once
// Actions posted from any thread run on the main thread, in order, once per frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(action));
  }
  // Runs what was queued before the call; what those actions post waits for the next drain.
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      batch.swap(queue_);
    }
    for (auto& a : batch)
      if (a) a();
  }
  std::size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
