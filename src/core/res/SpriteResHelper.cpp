/*
 * Serves sprite and texture sets through one shared template method, with a separate cache for
 * each kind and one holder for both. The constructor registers both component types before any set
 * is requested.
 */
#include "core/res/SpriteResHelper.h"

#include <stdexcept>

#include "core/res/InactiveHolder.h"
#include "engine/res/Templates.h"

SpriteResHelper::SpriteResHelper() {
  SpriteResComponent::Register();
  TextureResComponent::Register();
}

SpriteResComponent& SpriteResHelper::GetSpriteRes(const std::string& name) {
  return GetSet(_dic, name);
}
TextureResComponent& SpriteResHelper::GetTextureRes(const std::string& name) {
  return GetSet(_textureDic, name);
}

template <class C>
C& SpriteResHelper::GetSet(std::map<std::string, engine::Handle<C>>& cache, const std::string& name) {
  // A handle from an earlier run (or a destroyed set) is empty, and the set is loaded again.
  if (C* set = cache[name].get()) return *set;
  engine::Object& holder = InactiveHolder(_container, "SpriteResContainer");
  engine::res::Templates::Result result = engine::res::CurrentTemplates().TryInstantiateAs<C>(name, &holder);
  // The lookup above has already added an empty handle for this name; it reads as not loaded, so a
  // later request tries again.
  if (!result.object) throw std::runtime_error(result.error);
  C* set = result.object->GetComponent<C>();
  set->Init();
  cache[name] = set->template handle<C>();
  return *set;
}
