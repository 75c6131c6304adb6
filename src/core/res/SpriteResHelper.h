#pragma once
// Sprite and texture sets by resource path, loaded on first request and kept. A set is a template
// carrying a SpriteResComponent or a TextureResComponent on its root; its copy waits, inactive, under
// the holder "SpriteResContainer".
#include <map>
#include <string>

#include "core/base/Singleton.h"
#include "core/res/SpriteResComponent.h"
#include "core/res/TextureResComponent.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

class SpriteResHelper : public Singleton<SpriteResHelper> {
 public:
  // Throw std::runtime_error with the template's error when the set cannot be loaded.
  SpriteResComponent& GetSpriteRes(const std::string& name);
  TextureResComponent& GetTextureRes(const std::string& name);

 private:
  friend class Singleton<SpriteResHelper>;
  SpriteResHelper();
  template <class C>
  C& GetSet(std::map<std::string, engine::Handle<C>>& cache, const std::string& name);

  std::map<std::string, engine::Handle<SpriteResComponent>> _dic;
  std::map<std::string, engine::Handle<TextureResComponent>> _textureDic;
  engine::Handle<engine::Object> _container;
};
