/*
 * Turns a template's JSON array into a list of sprites, then on first need into a map by name that
 * Find searches. The map holds copies, so it does not follow a list read after Init has built it.
 */
#include "core/res/SpriteSet.h"

#include <set>
#include <stdexcept>

namespace {
engine::Sprite ReadSprite(const nlohmann::json& j) {
  engine::Sprite s;
  if (j.is_null()) return s;
  if (j.is_string()) {
    s.name = j.get<std::string>();
    return s;
  }
  if (!j.is_object()) throw std::runtime_error("a sprite is a name or an object");
  s.name = j.at("name").get<std::string>();
  if (auto it = j.find("size"); it != j.end()) s.size = {it->at(0).get<float>(), it->at(1).get<float>()};
  if (auto it = j.find("pivot"); it != j.end()) s.pivot = {it->at(0).get<float>(), it->at(1).get<float>()};
  s.pixelsPerUnit = j.value("pixelsPerUnit", s.pixelsPerUnit);
  return s;
}
}  // namespace

void SpriteSet::ReadList(const nlohmann::json& props, const char* key) {
  auto it = props.find(key);
  if (it == props.end() || it->is_null()) return;
  if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" must be an array");
  // Filled aside and moved in at the end, so a bad entry throws without leaving a half-read list.
  std::vector<engine::Sprite> list;
  std::set<std::string> names;
  for (auto& entry : *it) {
    list.push_back(ReadSprite(entry));
    const std::string& name = list.back().name;
    // Empty names are exempt, so a set may have several empty slots, each keeping its position in
    // the list.
    if (!name.empty() && !names.insert(name).second)
      throw std::runtime_error("duplicate sprite name " + name);
  }
  list_ = std::move(list);
}

void SpriteSet::Init() {
  if (_dic || !list_) return;
  _dic.emplace();
  for (auto& s : *list_)
    if (!s.name.empty()) _dic->emplace(s.name, s);
}

const engine::Sprite& SpriteSet::Find(const std::string& name) {
  Init();
  if (_dic)
    if (auto it = _dic->find(name); it != _dic->end()) return it->second;
  throw std::runtime_error(missingKey_ + name);
}
