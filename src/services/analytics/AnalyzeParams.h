#pragma once
// The parameters of an analytics event: text keys and values in the order they were first set;
// setting a key again replaces its value and keeps its place.
#include <string>
#include <utility>
#include <vector>

class AnalyzeParams {
 public:
  using Entry = std::pair<std::string, std::string>;

  void Set(const std::string& key, const std::string& value);
  void Set(const std::string& key, int value) { Set(key, std::to_string(value)); }
  void Set(const std::string& key, long long value) { Set(key, std::to_string(value)); }
  void Set(const std::string& key, bool value) { Set(key, std::string(value ? "1" : "0")); }
  // General notation, at most seven significant digits: 100 gives "100", 0.5 gives "0.5".
  void Set(const std::string& key, float value) { Set(key, FloatText(value)); }
  void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }

  static std::string FloatText(float value);

  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};
