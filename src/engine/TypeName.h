#pragma once
// The readable (demangled) name of a C++ type, for logs and registries keyed by class.
#include <string>
#include <typeindex>

namespace engine {

std::string TypeName(std::type_index type);

}  // namespace engine
