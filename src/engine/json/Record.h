#pragma once
// Records mapped to and from JSON objects by exact field name. A table is a JSON array of records;
// reading one reports the resource, the row and the field that broke.
//
//   struct LevelStruct { int ID; std::string Name; float Speed; };
//   VELMORA_RECORD(LevelStruct, ID, Name, Speed)
//   auto rows = engine::json::ReadTable<LevelStruct>("Json/Level", text);
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

// A table that does not map: which resource, which row (0-based, -1 for the whole text), which field.
class TableError : public std::runtime_error {
 public:
  TableError(std::string resource, int row, std::string field, const std::string& why);
  const std::string& resource() const { return resource_; }
  int row() const { return row_; }
  const std::string& field() const { return field_; }

 private:
  std::string resource_;
  int row_;
  std::string field_;
};

// Thrown by ReadField; ReadTable adds the resource and the row.
struct FieldError : std::runtime_error {
  FieldError(std::string f, const std::string& why) : std::runtime_error(why), field(std::move(f)) {}
  std::string field;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T, bool = std::is_enum_v<T>>
struct WholeOf {
  using type = T;
};
template <class T>
struct WholeOf<T, true> {
  using type = std::underlying_type_t<T>;
};

// A number read into a whole-number field (or an enum, or a list of them) must be one in the type's
// range: the JSON library would cut a fraction and, past the range, convert with undefined results.
template <class T>
void CheckWhole(const nlohmann::json& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using I = typename WholeOf<T>::type;
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double past = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
    bool whole = true;
    if (v.is_number_float()) {
      double d = v.get<double>();
      whole = d == std::floor(d) && d >= lo && d < past;
    } else if (v.is_number_unsigned()) {
      whole = static_cast<double>(v.get<std::uint64_t>()) < past;
    } else if (v.is_number_integer()) {
      auto n = v.get<std::int64_t>();
      whole = static_cast<double>(n) >= lo && static_cast<double>(n) < past;
    }
    if (!whole) throw std::invalid_argument("not a whole number the field can hold: " + v.dump());
  } else if constexpr (IsVector<T>::value) {
    if (v.is_array())
      for (const auto& e : v) CheckWhole<typename T::value_type>(e);
  }
}

}  // namespace detail

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) throw FieldError(key, "missing field");
  try {
    detail::CheckWhole<T>(*it);
  } catch (const std::invalid_argument& e) {
    throw FieldError(key, std::string("wrong type: ") + e.what());
  }
  try {
    it->template get_to(out);
  } catch (const nlohmann::json::exception& e) {
    throw FieldError(key, std::string("wrong type: ") + e.what());
  }
}

template <class T>
std::vector<T> ReadTable(std::string_view resource, std::string_view text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw TableError(std::string(resource), -1, "", std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_array()) throw TableError(std::string(resource), -1, "", "not an array of records");
  std::vector<T> rows;
  rows.reserve(doc.size());
  for (std::size_t i = 0; i < doc.size(); ++i) {
    if (!doc[i].is_object())
      throw TableError(std::string(resource), static_cast<int>(i), "", "not an object");
    T rec{};
    try {
      ReadRecord(doc[i], rec);
    } catch (const FieldError& e) {
      throw TableError(std::string(resource), static_cast<int>(i), e.field, e.what());
    }
    rows.push_back(std::move(rec));
  }
  return rows;
}

template <class T>
std::string WriteTable(const std::vector<T>& rows) {
  nlohmann::json doc = nlohmann::json::array();
  for (auto& r : rows) doc.push_back(r);
  return doc.dump();
}

}  // namespace engine::json

#define VELMORA_JSON_READ_FIELD(f) ::engine::json::ReadField(nlohmann_json_j, #f, nlohmann_json_t.f);

// Defines ReadRecord (strict, for tables) and to_json/from_json (nlohmann's) for a record type.
#define VELMORA_RECORD(Type, ...)                                                        \
  inline void ReadRecord(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VELMORA_JSON_READ_FIELD, __VA_ARGS__))      \
  }                                                                                      \
  inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {  \
    ReadRecord(nlohmann_json_j, nlohmann_json_t);                                        \
  }                                                                                      \
  inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))             \
  }
