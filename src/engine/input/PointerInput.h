#pragma once
// The one primary pointer as the platform reports it (mouse or first touch), in screen pixels with
// the origin at the bottom left. The window or the headless runner feeds it; the UI event system
// reads it in the input phase of each frame.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Runtime;

struct PointerSample {
  enum class Kind { Down, Move, Up };
  Kind kind;
  glm::vec2 screen;
};

class PointerInput {
 public:
  explicit PointerInput(Runtime&) {}
  void Press(glm::vec2 screen) { pending_.push_back({PointerSample::Kind::Down, screen}); }
  void Move(glm::vec2 screen) { pending_.push_back({PointerSample::Kind::Move, screen}); }
  void Release(glm::vec2 screen) { pending_.push_back({PointerSample::Kind::Up, screen}); }
  // The samples since the last call, oldest first; valid until the next call. Samples fed while
  // the caller walks them wait for the next call. The two lists swap roles, so a steady finger
  // allocates nothing frame after frame.
  const std::vector<PointerSample>& Take() {
    taken_.clear();
    taken_.swap(pending_);
    return taken_;
  }

 private:
  std::vector<PointerSample> pending_;
  std::vector<PointerSample> taken_;
};

}  // namespace engine
