#pragma once
// The typed store of the game over the engine's preference store: ints, floats and strings as they
// are, booleans as ints that read true only for 1, an int list under key K as K0, K1, ... plus
// K + "Count". A value that cannot be what it claims (a float that is not finite, a list count that
// is negative or absurd) reads as the default. Every operation goes to the store of the running engine.
#include <string>
#include <string_view>
#include <vector>

class GamePrefs {
 public:
  int GetInt(const std::string& key, int def) const;
  bool GetBool(const std::string& key, bool def) const;
  float GetFloat(const std::string& key, float def) const;
  std::string GetString(const std::string& key, const std::string& def) const;
  // The count with default `def`, then each element with default `def`; with 0 an absent list is empty.
  std::vector<int> GetListInt(const std::string& key, int def) const;
  void SetInt(const std::string& key, int value);
  void SetBool(const std::string& key, bool value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // The elements in index order, then the count; elements past a shorter new count stay, unread.
  void SetListInt(const std::string& key, const std::vector<int>& values);

  // An int outside [lo, hi] reads as `def`.
  int GetIntInRange(const std::string& key, int def, int lo, int hi) const;
  // An int below `lo` reads as `def`, one above `hi` as `hi`: progress saved against a longer table
  // stays at the end of the shorter one instead of starting over.
  int GetIntAtMost(const std::string& key, int def, int lo, int hi) const;
  // A double kept as text; one that does not parse, or lies below `lo`, reads as `def`.
  double GetDoubleText(const std::string& key, double def, double lo) const;

  // Writes the store refused since the start; a save that saw one must not commit.
  int failedWrites() const { return failedWrites_; }

  // The longest list a save can hold; a larger count is corruption, not data.
  static constexpr int kMaxListCount = 10000;

 private:
  void Count(bool written);
  int failedWrites_ = 0;
};
