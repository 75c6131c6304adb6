#pragma once
// Every random draw of the game goes through here, so a seed makes a run repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : gen_(seed) {}
  virtual ~Random() = default;
  void Seed(std::uint64_t seed) { gen_.seed(seed); }
  // Integer in [min, maxExclusive); min when the range is empty.
  virtual int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
  }
  // Float in [min, max] (both ends possible).
  virtual float Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * Value();
  }
  // Float in [0, 1].
  virtual float Value() { return static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
