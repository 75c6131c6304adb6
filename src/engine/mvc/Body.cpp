/*
 * Names the held type for warnings, with short names for the common cases and the demangled type
 * name for the rest.
 */
#include "engine/mvc/Body.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/log/Log.h"

namespace engine::mvc {

namespace {
std::string TypeName(const std::type_info& t) {
  // An empty std::any reports void as its type.
  if (t == typeid(void)) return "nothing";
  if (t == typeid(std::string)) return "string";
  if (t == typeid(std::vector<int>)) return "int array";
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free. If it fails, the raw type
  // name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(t.name());
}
}  // namespace

std::string Body::kind() const {
  return TypeName(value_.type());
}

void Body::WarnWrongKind(std::string_view owner, const std::type_info& wanted) const {
  log::Warn("{}: body is {}, expected {}", owner, kind(), TypeName(wanted));
}

}  // namespace engine::mvc
