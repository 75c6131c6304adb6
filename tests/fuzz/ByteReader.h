#pragma once
// Reads a fuzz input as a sequence of choices: whole numbers in a range, flags, reals and strings,
// front to back. An exhausted input reads as zeros and empty strings, so every input is a valid
// sequence of choices.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace fuzz {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::size_t remaining() const { return rest_.size(); }

  template <class T>
  T Whole() {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U v = 0;
    std::size_t n = std::min(sizeof(U), rest_.size());
    for (std::size_t i = 0; i < n; ++i) v = static_cast<U>((v << 8) | static_cast<unsigned char>(rest_[i]));
    rest_.remove_prefix(n);
    T out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }

  // A whole number in [lo, hi].
  template <class T>
  T InRange(T lo, T hi) {
    using U = std::make_unsigned_t<T>;
    U span = static_cast<U>(static_cast<U>(hi) - static_cast<U>(lo));
    U draw = static_cast<U>(Whole<T>());
    if (span == std::numeric_limits<U>::max()) return static_cast<T>(static_cast<U>(lo) + draw);
    return static_cast<T>(static_cast<U>(lo) + draw % (span + 1));
  }

  bool Flag() { return (Whole<std::uint8_t>() & 1) != 0; }

  // In [0, 1].
  double Fraction() {
    return static_cast<double>(Whole<std::uint32_t>()) / std::numeric_limits<std::uint32_t>::max();
  }

  // Any bit pattern: NaN, infinities and subnormals included.
  double Real() {
    std::uint64_t bits = Whole<std::uint64_t>();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }

  // Up to `max` bytes, ended early by a backslash that is not doubled (so that strings can follow
  // one another in one input).
  std::string Text(std::size_t max) {
    std::string out;
    while (!rest_.empty() && out.size() < max) {
      char c = rest_.front();
      rest_.remove_prefix(1);
      if (c == '\\') {
        if (rest_.empty() || rest_.front() != '\\') break;
        rest_.remove_prefix(1);
      }
      out += c;
    }
    return out;
  }

 private:
  std::string_view rest_;
};

}  // namespace fuzz
