#pragma once
// The values a tweener can drive: anything that interpolates linearly, rotations, shakes and text.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class Random;

// A value that moves on a straight line (floats, vectors, colours); incremental loops extend the line.
template <class T>
class LerpTrack : public Track {
 public:
  LerpTrack(std::function<T()> get, std::function<void(const T&)> set, T to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void Start() override { from_ = get_(); }
  void Apply(float e, int k) override { set_(from_ + (to_ - from_) * (static_cast<float>(k) + e)); }

 private:
  std::function<T()> get_;
  std::function<void(const T&)> set_;
  T from_{};
  T to_;
};

// A rotation to a target by the shortest way; incremental loops turn on by the same rotation.
class RotateTrack : public Track {
 public:
  RotateTrack(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set, glm::quat to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void Start() override;
  void Apply(float e, int k) override;

 private:
  std::function<glm::quat()> get_;
  std::function<void(const glm::quat&)> set_;
  glm::quat from_{1, 0, 0, 0};
  glm::quat to_;
};

// Euler degrees added about the object's own axes, whole turns included.
class RotateByTrack : public Track {
 public:
  RotateByTrack(std::function<glm::quat()> get, std::function<void(const glm::quat&)> set, glm::vec3 degrees)
      : get_(std::move(get)), set_(std::move(set)), degrees_(degrees) {}
  void Start() override { from_ = get_(); }
  void Apply(float e, int k) override;

 private:
  std::function<glm::quat()> get_;
  std::function<void(const glm::quat&)> set_;
  glm::quat from_{1, 0, 0, 0};
  glm::vec3 degrees_;
};

// A shake about the start value: `vibrato` swings a second, each roughly opposite the last (within
// `randomness` degrees), `strength` per axis, shrinking to nothing with `fadeOut`; it ends where it
// began. The swings are drawn from the runtime's random source when the shake starts.
struct ShakeParams {
  glm::vec3 strength{1.0f};
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
};

class ShakeTrack : public Track {
 public:
  // The swings are kept in `alloc`'s pool.
  ShakeTrack(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, float duration,
             ShakeParams params, Random& random, PoolAllocator<glm::vec3> alloc)
      : get_(std::move(get)),
        set_(std::move(set)),
        duration_(duration),
        p_(params),
        random_(random),
        offsets_(std::move(alloc)) {}
  void Start() override;
  void Apply(float e, int k) override;
  // How many swings a shake of `vibrato` makes over `duration`.
  static int Swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  }

 private:
  std::function<glm::vec3()> get_;
  std::function<void(const glm::vec3&)> set_;
  float duration_;
  ShakeParams p_;
  Random& random_;
  glm::vec3 from_{0.0f};
  std::vector<glm::vec3, PoolAllocator<glm::vec3>> offsets_;  // swing ends; the last is back at the start
};

// Writes a text typed out, character by character (UTF-8 aware), from empty to the whole text.
class TextTrack : public Track {
 public:
  TextTrack(std::function<void(const std::string&)> set, std::string text);
  void Start() override {}
  void Apply(float e, int k) override;

 private:
  std::function<void(const std::string&)> set_;
  std::string text_;
  std::vector<std::size_t> ends_;  // byte length of the first n characters, n = 1, 2, ...
};

}  // namespace engine
