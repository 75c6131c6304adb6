/*
 * Builds live object trees from parsed templates. Build loads the node tree, creates an inactive
 * root, has Fill add objects and components recursively, then resolves the binds Fill collected,
 * checks for the required root component and activates the root last. A BuildError on the way
 * destroys the partial copy and comes back as a message in Result.
 */
#include "engine/res/Templates.h"

#include "engine/Runtime.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"

namespace engine::res {

namespace {
// A build failure inside a copy; Build adds the resource.
struct BuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
}  // namespace

// A bind waits here until the whole tree exists, since its path may lead to a child that Fill has
// not created yet.
struct Templates::PendingBind {
  Component* component;
  ComponentRegistry::Binder binder;
  std::string where;  // "node <path>: <Type>.<field>"
  std::string path;
};

Templates& CurrentTemplates() {
  return Runtime::Current().Get<Templates>();
}

const TemplateNode& Templates::Load(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  auto text = LoadText(path);
  if (!text) throw TemplateError(std::string(path), "not found");
  // Map entries stay in place when others are added, so the returned reference survives later
  // loads. A failed read or parse is not cached; the next call tries the file again.
  return cache_.emplace(std::string(path), ParseTemplate(path, *text)).first->second;
}

Object* Templates::Instantiate(std::string_view path, Object* parent) {
  Result r = Build(path, parent, nullptr);
  if (!r.object) log::Error(r.error);
  return r.object;
}

Templates::Result Templates::Build(std::string_view path, Object* parent, const RootNeeds* needs) {
  const TemplateNode* node = nullptr;
  try {
    node = &Load(path);
  } catch (const TemplateError& e) {
    return {nullptr, e.what()};
  }
  Scene& scene = parent ? parent->scene() : rt_.scene();
  Object& root = Object::Create(scene, node->name + "(Clone)", parent);
  root.SetActive(false);
  try {
    std::vector<PendingBind> binds;
    Fill(root, *node, node->name, binds);
    // Runs in the order Fill queued them, which keeps a list field's widgets in the order of its
    // paths. A path starts at the component's own object, not at the root of the copy.
    for (auto& b : binds) {
      Object* widget = b.component->object().Find(b.path);
      if (!widget) throw BuildError(b.where + ": no widget at " + b.path);
      if (std::string why = b.binder(*b.component, *widget); !why.empty())
        throw BuildError(b.where + ": " + b.path + " " + why);
    }
    if (needs && !needs->present(root))
      throw BuildError("no " + ComponentRegistry::Instance().NameOf(needs->type) + " on its root");
  } catch (const BuildError& e) {
    scene.DestroyImmediate(root);
    // The TemplateError is made only for its text, which puts the resource in front as for a load
    // failure.
    return {nullptr, TemplateError(std::string(path), e.what()).what()};
  }
  root.SetActive(node->active);
  return {&root, {}};
}

void Templates::Fill(Object& obj, const TemplateNode& node, const std::string& nodePath,
                     std::vector<PendingBind>& binds) {
  const std::string where = "node " + nodePath;
  auto& registry = ComponentRegistry::Instance();
  obj.layer = node.layer;
  obj.tag = node.tag;
  obj.transform().localPosition = node.position;
  obj.transform().SetLocalEulerAngles(node.rotation);
  obj.transform().localScale = node.scale;
  for (auto& [key, value] : node.extras) {
    const auto* handler = registry.FindNodeKey(key);
    if (!handler) throw BuildError(where + ": unknown key \"" + key + "\"");
    // A handler may throw any std::exception, such as a JSON type error on a bad value; as a
    // BuildError it reaches the cleanup in Build.
    try {
      (*handler)(obj, value);
    } catch (const std::exception& e) {
      throw BuildError(where + ": \"" + key + "\": " + e.what());
    }
  }
  for (auto& c : node.components) {
    const auto* type = registry.Find(c.type);
    if (!type) throw BuildError(where + ": unknown component type \"" + c.type + "\"");
    Component& comp = type->create(obj);
    if (type->apply) {
      try {
        type->apply(comp, c.props);
      } catch (const std::exception& e) {
        throw BuildError(where + ": " + c.type + ": " + e.what());
      }
    }
    for (auto& [field, path] : c.bind) {
      auto f = type->fields.find(field);
      if (f == type->fields.end())
        throw BuildError(where + ": " + c.type + " has no bindable field " + field);
      binds.push_back({&comp, f->second, where + ": " + c.type + "." + field, path});
    }
  }
  for (auto& child : node.children) {
    Object& ch = Object::Create(obj.scene(), child.name, &obj);
    ch.SetActive(child.active);
    Fill(ch, child, nodePath + "/" + child.name, binds);
  }
}

}  // namespace engine::res
