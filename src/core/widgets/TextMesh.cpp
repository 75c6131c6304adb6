/*
 * Lays out a text as one sprite object per character. Parse first reuses the objects it already
 * has, hides the surplus and copies the template for the rest, then picks a scale by length and
 * has SortList place the visible characters side by side.
 */
#include "core/widgets/TextMesh.h"

#include <algorithm>

#include "core/res/SpriteResComponent.h"
#include "core/widgets/WidgetCopies.h"
#include "engine/log/Log.h"

void TextMesh::SetCharacter(TextMeshData& entry, const std::string& ch, engine::SpriteRenderer& renderer) {
  entry.name = ch;
  entry.renderer = &renderer;
  const engine::Sprite* sprite = nullptr;
  try {
    if (!atlas) throw std::runtime_error("TextMesh " + object().name() + " has no atlas");
    sprite = &atlas->GetSprite(kSpritePrefix + ch);
  } catch (const std::runtime_error& e) {
    // A character the atlas lacks is left out (logged) rather than ending the battle it is drawn in.
    engine::log::Error(e.what());
    renderer.SetSprite(engine::Sprite{});
    renderer.object().SetActive(false);
    entry.name.clear();  // tried again on the next text
    entry.wide = 0;
    return;
  }
  renderer.SetSprite(*sprite);
  renderer.object().SetActive(true);
  // The padding is taken off the width, so neighbours sit closer: a sprite 64 wide at scale 1
  // counts as 0.64 - 0.3 = 0.34.
  entry.wide = sprite->size.x / 100.0f * renderer.transform().localScale.x - padding;
}

void TextMesh::Parse(const std::string& str) {
  strValue = str;
  fontSize = static_cast<int>(str.size());
  for (std::size_t i = 0; i < _list.size(); ++i) {
    TextMeshData& entry = _list[i];
    // Objects beyond the text's end are hidden and not destroyed, so a longer text can use them
    // again.
    if (i >= str.size()) {
      entry.renderer->object().SetActive(false);
      continue;
    }
    std::string ch(1, str[i]);
    // An unchanged character keeps its sprite and width; it only needs showing again if a shorter
    // text had hidden it.
    if (entry.name == ch) {
      if (!entry.renderer->object().activeSelf()) entry.renderer->object().SetActive(true);
    } else {
      SetCharacter(entry, ch, *entry.renderer);
    }
  }
  for (std::size_t i = _list.size(); i < str.size(); ++i) {
    // Without a template or a parent no objects can be added, but those already made still show
    // their part of the text.
    if (!target || !parent) break;
    engine::SpriteRenderer& r = WidgetCopies::CopySpriteRenderer(*target, *parent);
    r.transform().localPosition = glm::vec3(0.0f);
    TextMeshData entry;
    SetCharacter(entry, std::string(1, str[i]), r);
    _list.push_back(entry);
  }
  int index = static_cast<int>(str.size()) - 1;
  // The point does not count towards the length: "12.5" has index 3, lowered to 2, and so takes
  // scale 0.3. An empty text starts at -1 and is clamped to 0.
  if (str.find('.') != std::string::npos) --index;
  index = std::clamp(index, 0, static_cast<int>(sizeFloats.size()) - 1);
  if (!sizeFloats.empty()) transform().localScale = glm::vec3(sizeFloats[static_cast<std::size_t>(index)]);
  SortList();
}

void TextMesh::SortList() {
  float x = 0;
  for (std::size_t i = 1; i < _list.size(); ++i) {
    if (!_list[i].renderer->object().activeSelf()) continue;
    // Positions are centres, so the step is half of each neighbour's width: three characters 0.4
    // wide lie at 0, 0.4 and 0.8, and the parent then moves to -0.4 to centre them.
    x += (_list[i - 1].wide + _list[i].wide) / 2;
    _list[i].renderer->transform().localPosition = {x, 0, 0};
  }
  if (parent) parent->transform().localPosition = {-x / 2, 0, 0};
}

void TextMesh::SetSortingOrder(int order) {
  _order = order;
  // Changes only the template and not the characters already made, so it belongs before the first
  // Parse.
  if (target) target->SetSortingOrder(target->sortingOrder() + order);
}
