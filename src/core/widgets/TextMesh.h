#pragma once
// A number drawn with digit sprites ("bingdu_" and the character, from its atlas), centred on its
// parent and scaled down as it grows longer (the viruses' hit points). Character objects are made
// from a template renderer as needed and kept for later texts.
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

class SpriteResComponent;

struct TextMeshData {
  engine::SpriteRenderer* renderer = nullptr;
  std::string name;
  float wide = 0;
  float wideHalf() const { return wide * 0.5f; }
};

class TextMesh : public engine::Behaviour {
 public:
  static constexpr const char* kSpritePrefix = "bingdu_";
  std::string TypeName() const override { return "TextMesh"; }

  VELMORA_BINDABLE(TextMesh)
  VELMORA_BIND(SpriteResComponent*, atlas);
  VELMORA_BIND(engine::SpriteRenderer*, target);
  VELMORA_BIND(engine::Object*, parent);
  float padding = 0.3f;
  int fontSize = 0;  // characters of the last text
  std::string strValue;
  std::vector<float> sizeFloats{0.5f, 0.4f, 0.3f, 0.23f, 0.2f};

  // A character the atlas has no sprite of logs "Sprite key is null:" and is drawn as nothing.
  void Parse(const std::string& str);
  // Added to the template's order, so characters made afterwards take it too.
  void SetSortingOrder(int order);

  const std::vector<TextMeshData>& entries() const { return _list; }

 private:
  void SetCharacter(TextMeshData& entry, const std::string& ch, engine::SpriteRenderer& renderer);
  void SortList();

  std::vector<TextMeshData> _list;
  int _order = 0;
};
