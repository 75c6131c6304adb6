#pragma once
// A named list of sprites carried by a sprite-set template, shared by the sprite and texture sets.
// In the template the list is an array whose entries are sprite names or objects
// {"name", "size": [w, h], "pixelsPerUnit", "pivot": [x, y]}; null entries are empty slots.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/Sprite.h"
#include "engine/scene/Component.h"

class SpriteSet : public engine::Component {
 public:
  // Builds the name map once; a set whose list is absent gets none.
  void Init();

 protected:
  // `missingKey` starts the message thrown for a name that is not in the set.
  explicit SpriteSet(std::string missingKey) : missingKey_(std::move(missingKey)) {}
  // Reads the list under `key` of a template entry; names must be unique within the set.
  void ReadList(const nlohmann::json& props, const char* key);
  // Throws std::runtime_error "<missingKey><name>" for a name the set does not have.
  const engine::Sprite& Find(const std::string& name);

  std::optional<std::vector<engine::Sprite>> list_;

 private:
  std::string missingKey_;
  std::optional<std::map<std::string, engine::Sprite>> _dic;
};
