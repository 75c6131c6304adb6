/*
 * Keeps one running HP total in the preference store, saving it after each change of level total.
 * Levels 1 to 3 overwrite it with fixed values, and later levels multiply whatever it holds.
 */
#include "battle/virus/LevelHpManager.h"

#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/store/PreferenceStore.h"

namespace {

engine::PreferenceStore& Store() {
  return engine::Runtime::Current().Get<engine::PreferenceStore>();
}

}  // namespace

bool LevelHpManager::FixedHp(int level, float& hp) {
  constexpr float kFixed[] = {181, 429, 752};
  // On false hp is left untouched, which the callers rely on to scale the old total.
  if (level < 1 || level > 3) return false;
  hp = kFixed[level - 1];
  return true;
}

void LevelHpManager::Init() {
  lvTotalHP = Store().GetFloat(kKey, 0);
  ResetHp(1.01f);
}

void LevelHpManager::ResetHp(float rate) {
  const int level = GameGlobalData::actualVenomLevelID();
  if (!FixedHp(level, lvTotalHP)) {
    // Level 6 multiplies three times, for 3, 4 and 5.
    for (int i = 3; i <= level - 1; ++i) lvTotalHP *= rate;
  }
  Save();
}

void LevelHpManager::SetNextLvTotalHP() {
  const int level = GameGlobalData::actualVenomLevelID();
  const bool gentle = (level - 1) % 5 == 0 || GameGlobalData::levelFailCount > 2;
  auto& random = engine::Runtime::Current().random();
  const float factor = gentle ? random.Range(1.001f, 1.005f) : random.Range(1.01f, 1.015f);
  if (!FixedHp(level, lvTotalHP)) lvTotalHP *= factor;
  Save();
}

void LevelHpManager::Save() {
  Store().SetFloat(kKey, lvTotalHP);
}
