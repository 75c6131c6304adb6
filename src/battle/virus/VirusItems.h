#pragma once
// The pickup kinds of the virus battle: what touching one switches on and what its end switches off.
// Most effects are factors and flags in the game state that the viruses, the bullets and the plane
// read. The virus-growth, virus-speed and virus-shield kinds also serve the bosses as skills, played
// for exactly their skill time.
#include <functional>

#include "battle/virus/ItemBase.h"
#include "core/base/GameEvent.h"

#define VELMORA_VIRUS_ITEM(Name, Kind)            \
  static constexpr const char* kTypeName = #Name; \
  std::string TypeName() const override {         \
    return kTypeName;                             \
  }                                               \
  IconKind IconKindOf() const override {          \
    return IconKind::Kind;                        \
  }                                               \
  void OnTouchPlayer(Player* player) override;    \
  void OnTimeOut() override;

class ItemWeakenVenom : public ItemBase {
 public:
  VELMORA_VIRUS_ITEM(ItemWeakenVenom, WeakenVenom)
};

class ItemFastFireRate : public ItemBase {
 public:
  VELMORA_VIRUS_ITEM(ItemFastFireRate, FastFireRate)
};

class ItemEnhanceBulletDamage : public ItemBase {
 public:
  VELMORA_VIRUS_ITEM(ItemEnhanceBulletDamage, EnhanceBulletDamage)
};

class ItemCoinBullet : public ItemBase {
 public:
  VELMORA_VIRUS_ITEM(ItemCoinBullet, CoinBullet)
};

class ItemSlowPlayer : public ItemBase {
 public:
  static constexpr const char* kSlowKey = "ItemSlowPlayer";
  static constexpr float kSlowFactor = 0.07f;
  VELMORA_VIRUS_ITEM(ItemSlowPlayer, SlowPlayer)
};

class ItemShield : public ItemBase {
 public:
  VELMORA_VIRUS_ITEM(ItemShield, Shield)
};

class ItemWingman : public ItemBase {
 public:
  VELMORA_VIRUS_ITEM(ItemWingman, Other)
};

// A kind a boss can also play: its effect lasts exactly the seconds it is played for (SkillTime for
// a boss), not the pickups' 6 seconds, and its count-down reports SkillTime as the whole.
class SkillItem : public ItemBase {
 public:
  float SkillTime = 0;
  void BossSkill() { PlayItem(nullptr, SkillTime); }
  void UpdateCountDown(float elapsed) override;
  void RefreshEffectTime() override;

 protected:
  float EffectDuration() const override { return 0; }
};

class ItemEnhanceVenom : public SkillItem {
 public:
  ItemEnhanceVenom() { SkillTime = 4; }
  VELMORA_VIRUS_ITEM(ItemEnhanceVenom, EnhanceVenom)
};

class ItemExpandVenom : public SkillItem {
 public:
  // Raised when the growth starts and ends; every virus re-scales on it.
  static inline GameEvent<> EventOnGetExpandVenomItem;
  ItemExpandVenom() { SkillTime = 4; }
  VELMORA_VIRUS_ITEM(ItemExpandVenom, ExpandVenom)
};

class ItemShieldVenom : public SkillItem {
 public:
  // What restores the viruses' colours when the shield ends; the virus spawner registers it.
  static inline std::function<void(bool)> BossChangeColor;
  ItemShieldVenom() { SkillTime = 2; }
  VELMORA_VIRUS_ITEM(ItemShieldVenom, Other)
};

#undef VELMORA_VIRUS_ITEM
