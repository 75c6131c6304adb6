/*
 * Plain data for one Json/Scene row; the lookup goes by ID, so rows can change places without
 * changing the result.
 */
#pragma once
// One backdrop scene; found by ID.
#include <string>

#include "engine/json/Record.h"

struct SceneStruct {
  int ID{};
  std::string Name;
  double Cost{};
  int Type{};
  int EffectType{};
  std::string Content;
  double EffectValue{};
  std::string PicName;
  std::string RecName;
};
VELMORA_RECORD(SceneStruct, ID, Name, Cost, Type, EffectType, Content, EffectValue, PicName, RecName)
