/*
 * Turns template text into a tree of TemplateNode without touching the scene or the component
 * registry. ParseTemplate parses the JSON, then ReadNode walks down recursively, handing component
 * entries to ReadComponent and transform vectors to ReadVec. The node path built on the way down
 * goes into the shape errors, which ParseTemplate rethrows as a TemplateError with the resource in
 * front.
 */
#include "engine/res/Template.h"

namespace engine::res {

namespace {

using nlohmann::json;

// Shape errors inside a node; ParseTemplate adds the resource.
struct ShapeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string At(const std::string& nodePath, const std::string& why) {
  return "node " + nodePath + ": " + why;
}

glm::vec3 ReadVec(const json& j, const char* key, glm::vec3 fallback, const std::string& nodePath) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  // Two numbers are enough for flat layers; the third keeps its default.
  if (!it->is_array() || it->size() < 2 || it->size() > 3)
    throw ShapeError(At(nodePath, std::string("transform.") + key + " must be an array of 2 or 3 numbers"));
  // Starts from the fallback and overwrites what is given: scale [2, 2] with fallback (1, 1, 1)
  // reads as (2, 2, 1).
  glm::vec3 v = fallback;
  for (std::size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number())
      throw ShapeError(At(nodePath, std::string("transform.") + key + " must be an array of 2 or 3 numbers"));
    v[static_cast<int>(i)] = (*it)[i].get<float>();
  }
  return v;
}

TemplateComponent ReadComponent(const json& j, const std::string& nodePath) {
  if (!j.is_object()) throw ShapeError(At(nodePath, "a component must be an object"));
  auto type = j.find("type");
  if (type == j.end() || !type->is_string() || type->get_ref<const std::string&>().empty())
    throw ShapeError(At(nodePath, "a component needs a \"type\""));
  TemplateComponent c{type->get<std::string>(), j, {}};
  if (auto bind = j.find("bind"); bind != j.end()) {
    if (!bind->is_object()) throw ShapeError(At(nodePath, c.type + ": \"bind\" must be an object"));
    for (auto& [field, path] : bind->items()) {
      if (path.is_array()) {  // a list field: one widget per path, in order
        // ["a", "b"] under "icons" becomes (icons, a), (icons, b). An empty array adds no pair, so
        // the field stays unbound without an error.
        for (auto& p : path) {
          if (!p.is_string()) throw ShapeError(At(nodePath, c.type + ": bind." + field + " must list paths"));
          c.bind.emplace_back(field, p.get<std::string>());
        }
        continue;
      }
      if (!path.is_string()) throw ShapeError(At(nodePath, c.type + ": bind." + field + " must be a path"));
      c.bind.emplace_back(field, path.get<std::string>());
    }
  }
  return c;
}

// The fallback is for an absent key only; a key present with null or another wrong type is an
// error. The JSON exception becomes a ShapeError because ParseTemplate catches nothing else around
// ReadNode.
template <class T>
T ReadScalar(const json& j, const char* key, T fallback, const std::string& nodePath) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const json::exception&) {
    throw ShapeError(At(nodePath, std::string("\"") + key + "\" has the wrong type"));
  }
}

TemplateNode ReadNode(const json& j, const std::string& parentPath, const std::string& defaultName) {
  // Used in messages until the name is known: a nameless child of "Menu" is reported as "Menu/?".
  const std::string unnamed = parentPath.empty() ? "root" : parentPath + "/?";
  if (!j.is_object()) throw ShapeError(At(unnamed, "a node must be an object"));
  TemplateNode n;
  // Read ahead of the loop: items() visits the keys in sorted order, so "children" would come
  // before "name", and the children's paths begin with this name.
  n.name = ReadScalar<std::string>(j, "name", defaultName, unnamed);
  if (n.name.empty()) throw ShapeError(At(unnamed, "a node needs a \"name\""));
  const std::string path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
  n.active = ReadScalar<bool>(j, "active", true, path);
  n.layer = ReadScalar<int>(j, "layer", 0, path);
  n.tag = ReadScalar<std::string>(j, "tag", "Untagged", path);
  for (auto& [key, value] : j.items()) {
    if (key == "name" || key == "active" || key == "layer" || key == "tag") continue;
    if (key == "transform") {
      if (!value.is_object()) throw ShapeError(At(path, "\"transform\" must be an object"));
      n.position = ReadVec(value, "position", glm::vec3(0.0f), path);
      n.rotation = ReadVec(value, "rotation", glm::vec3(0.0f), path);
      n.scale = ReadVec(value, "scale", glm::vec3(1.0f), path);
    } else if (key == "components") {
      if (!value.is_array()) throw ShapeError(At(path, "\"components\" must be an array"));
      for (auto& c : value) n.components.push_back(ReadComponent(c, path));
    } else if (key == "children") {
      if (!value.is_array()) throw ShapeError(At(path, "\"children\" must be an array"));
      // No default name is passed down, so a child without one is rejected, while the root can
      // fall back on the resource path.
      for (auto& c : value) n.children.push_back(ReadNode(c, path, ""));
    } else {
      n.extras.emplace_back(key, value);
    }
  }
  return n;
}

// "Json/MergeTarget" gives "MergeTarget"; a path without a slash comes back whole.
std::string LastPart(std::string_view resource) {
  auto slash = resource.find_last_of('/');
  return std::string(slash == std::string_view::npos ? resource : resource.substr(slash + 1));
}

}  // namespace

// The base class is initialised first, so the message is built from `resource` before it is moved
// into the member.
TemplateError::TemplateError(std::string resource, const std::string& why)
    : std::runtime_error("template " + resource + ": " + why), resource_(std::move(resource)) {}

TemplateNode ParseTemplate(std::string_view resource, std::string_view text) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw TemplateError(std::string(resource), std::string("not valid JSON: ") + e.what());
  }
  try {
    return ReadNode(doc, "", LastPart(resource));
  } catch (const ShapeError& e) {
    throw TemplateError(std::string(resource), e.what());
  }
}

}  // namespace engine::res
