#include "engine/mvc/Body.h"

#include <vector>

#include "engine/TypeName.h"
#include "engine/log/Log.h"

namespace engine::mvc {

namespace {
std::string TypeName(const std::type_info& t) {
  if (t == typeid(void)) return "nothing";
  if (t == typeid(std::string)) return "string";
  if (t == typeid(std::vector<int>)) return "int array";
  return engine::TypeName(t);
}
}  // namespace

std::string Body::kind() const {
  return TypeName(value_.type());
}

void Body::WarnWrongKind(std::string_view owner, const std::type_info& wanted) const {
  log::Warn("{}: body is {}, expected {}", owner, kind(), TypeName(wanted));
}

}  // namespace engine::mvc
