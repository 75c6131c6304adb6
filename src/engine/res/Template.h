#pragma once
// An object template as parsed from its JSON: a tree of nodes with transform, components and children.
// Parsing checks the shape only; component types and node keys are checked when a copy is built, since
// game code may register them after a template was first read.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::res {

// A template that cannot be read or built; the message starts with "template <resource path>: ".
class TemplateError : public std::runtime_error {
 public:
  TemplateError(std::string resource, const std::string& why);
  const std::string& resource() const { return resource_; }

 private:
  std::string resource_;
};

struct TemplateComponent {
  std::string type;
  nlohmann::json props;  // the whole entry, "type" and "bind" included
  // field -> path from the component's object; a list field appears once per path, in order
  std::vector<std::pair<std::string, std::string>> bind;
};

struct TemplateNode {
  std::string name;
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  // Keys other than the built-in ones, for the handlers registered by key (the UI's "rect").
  std::vector<std::pair<std::string, nlohmann::json>> extras;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

// Parses a template's text; a root without "name" is named after the last part of the resource path.
// Throws TemplateError naming the resource (and the node) on malformed input.
TemplateNode ParseTemplate(std::string_view resource, std::string_view text);

}  // namespace engine::res
