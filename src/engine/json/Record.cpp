/*
 * Composes the message of a table error, leaving out a negative row and an empty field.
 */
#include "engine/json/Record.h"

namespace engine::json {

namespace {
std::string Describe(const std::string& resource, int row, const std::string& field, const std::string& why) {
  std::string s = "table " + resource;
  if (row >= 0) s += ", row " + std::to_string(row);
  if (!field.empty()) s += ", field " + field;
  return s + ": " + why;
}
}  // namespace

// The base is built before the members, so Describe reads resource and field before they are moved
// from.
TableError::TableError(std::string resource, int row, std::string field, const std::string& why)
    : std::runtime_error(Describe(resource, row, field, why)),
      resource_(std::move(resource)),
      row_(row),
      field_(std::move(field)) {}

}  // namespace engine::json
