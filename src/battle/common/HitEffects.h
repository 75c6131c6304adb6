#pragma once
// The hit and blast effects. Every action reuses a free EffectBehaviour of its order name, else makes
// one from its template under its layer while it has fewer than its cap, so an action never holds
// more instances than its cap. An action at its cap shows nothing (once a battle's resting effects
// were released, the cap counts the instances still alive).
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
class EffectBehaviour;

class IEffectAction {
 public:
  virtual ~IEffectAction() = default;
  virtual void Spawn(glm::vec3 pos, glm::vec4 color) = 0;
  virtual void Spawn(glm::vec3 pos) = 0;
  virtual void Spawn(glm::vec3 pos, glm::vec3 scale) = 0;
  virtual void Spawn(glm::vec3 pos, glm::vec3 scale, int index) = 0;
  virtual void Clean() = 0;
  // Makes the instances of its cap now, resting (free), so that a battle's hits take them from the
  // pool instead of building them while it runs. An action without a cap makes none.
  virtual void Warm() {}
};

// The instances an action made of its order, for its cap. Once instances were lost (a battle's
// resting effects released, or destroyed with their parent) the number at the cap is taken again from
// those alive; only when the effect lists changed since it was last taken, so a spawn held at its cap
// costs no count.
struct MadeCount {
  int made = 0;
  bool counted = false;  // `made` is the number alive as of `countedAt`
  std::uint64_t countedAt = 0;
};

// The reuse rule: a free instance of `order` (activated), else a new one from `resPath` under
// `parent` while `count` is below `cap` (a negative cap: no limit), else null.
EffectBehaviour* ReuseOrCreate(const std::string& order, const std::string& resPath,
                               engine::Transform& parent, MadeCount& count, int cap);
// Makes resting instances of `order` from `resPath` under `parent` until `cap` of them are alive;
// `count` is then that number, as ReuseOrCreate counts.
void WarmUpTo(const std::string& order, const std::string& resPath, engine::Transform& parent,
              MadeCount& count, int cap);

// An action whose overloads show nothing unless a kind says otherwise.
class EmptyEffect : public IEffectAction {
 public:
  void Spawn(glm::vec3, glm::vec4) override {}
  void Spawn(glm::vec3) override {}
  void Spawn(glm::vec3, glm::vec3) override {}
  void Spawn(glm::vec3, glm::vec3, int) override {}
  void Clean() override {}
};

// A hit of the template "GameEffect/HitEffect/<order>" under sprite layer 75.
class HitEffect : public EmptyEffect {
 public:
  HitEffect(std::string order, int countMax);
  void Spawn(glm::vec3 pos) override { Show(pos); }
  void Spawn(glm::vec3 pos, glm::vec3 scale) override;
  void Warm() override;
  int count() const { return _count.made; }

 protected:
  // The instance, placed at `pos`; null at the cap.
  EffectBehaviour* Show(glm::vec3 pos);

  engine::Transform* _parent;
  std::string _order;
  std::string _resPath;
  MadeCount _count;
  int _countMax;
};

// A main-gun hit on a virus: the spark tinted and a light turned a whole number of degrees, created
// in pairs (35 pairs at most).
class HitMainEffect : public HitEffect {
 public:
  HitMainEffect();
  using HitEffect::Spawn;
  void Spawn(glm::vec3 pos, glm::vec4 color) override;
  void Warm() override;
  int lightCount() const { return _lightCount.made; }

 private:
  std::string _light = "GameEffect/HitEffect/eff_player_main1_hit_light";
  std::string _lightOrder = "eff_player_main1_hit_light";
  MadeCount _lightCount;
};

class HitWeaponFireEffect : public HitEffect {
 public:
  HitWeaponFireEffect() : HitEffect("eff_player_weapon2_hit", 10) {}
};
class HitWeaponLaserEffect : public HitEffect {
 public:
  HitWeaponLaserEffect() : HitEffect("eff_player_weapon3_hit", 10) {}
};
class HitWeaponRocketEffect : public HitEffect {
 public:
  HitWeaponRocketEffect() : HitEffect("eff_player_weapon4_hit", 10) {}
};
class HitWeaponThunderEffect : public HitEffect {
 public:
  HitWeaponThunderEffect() : HitEffect("eff_player_weapon5_hit", 20) {}
};

// The piercing hit's light: shown where its template stands (no caller fetches it yet).
class ThroughEffect : public HitEffect {
 public:
  ThroughEffect() : HitEffect("three_hit_light", 35) {}
  using HitEffect::Spawn;
  void Spawn(glm::vec3 pos, glm::vec4 color) override;
};

// The chips and light of a virus burst, tinted by the burst's animation (2 chips, 2 lights at most).
class ChipEffect : public EmptyEffect {
 public:
  static const std::array<glm::vec4, 4> kColors;
  ChipEffect();
  void Spawn(glm::vec3 pos, glm::vec3 scale, int index) override;
  void SpawnLight(glm::vec3 pos, glm::vec3 scale);
  // The chips of its cap and a light for each.
  void Warm() override;
  int count() const { return _count.made; }

 private:
  std::string _ordersChip = "eff_venom_bomb_chip";
  std::string _resPathChip = "GameEffect/Venom/Bomb/eff_venom_bomb_chip";
  std::string _ordersLight = "eff_venom_bomb_light";
  std::string _resPathLight = "GameEffect/Venom/Bomb/eff_venom_bomb_light";
  engine::Transform* _parent;
  MadeCount _count;
  MadeCount _lightCount;
  static constexpr int COUNT_MAX = 2;
};

// A virus bursting: one of four animations, with its chips and light (10 bursts at most).
class BombEffect : public EmptyEffect {
 public:
  BombEffect();
  using EmptyEffect::Spawn;
  void Spawn(glm::vec3 pos, glm::vec3 scale) override;
  void Warm() override;
  const ChipEffect& chipEffect() const { return _chipEffect; }
  int count() const { return _count.made; }

 private:
  std::string _order = "eff_venom_bomb";
  std::string _resPath = "GameEffect/Venom/Bomb/eff_venom_bomb";
  // Strings of their own: too long for a string's inline buffer, each play would copy its name.
  std::array<std::string, 4> _animNames = {"anim_venom_bomb_1", "anim_venom_bomb_2", "anim_venom_bomb_3",
                                           "anim_venom_bomb_4"};
  engine::Transform* _parent;
  ChipEffect _chipEffect;
  MadeCount _count;
  static constexpr int COUNT_MAX = 10;
};

// The virus boss's death burst under sprite layer 75 (10 at most).
class BossBombEffect : public EmptyEffect {
 public:
  BossBombEffect();
  using EmptyEffect::Spawn;
  void Spawn(glm::vec3 pos, glm::vec3 scale) override;
  void Warm() override;
  int count() const { return _count.made; }
  static constexpr int COUNT_MAX = 10;

 private:
  std::string _order = "BossDieEff";
  std::string _resPath = "GameEffect/Venom/Bomb/BossDieEff";
  engine::Transform* _parent;
  MadeCount _count;
};

// The weapon screen's upgrade flash under UI layer 120 (no cap).
class UpGradeEffect : public EmptyEffect {
 public:
  UpGradeEffect();
  using EmptyEffect::Spawn;
  void Spawn(glm::vec3 pos, glm::vec3 scale) override;

 private:
  std::string _order = "eff_player_upgarde";
  std::string _resPath = "GameEffect/Venom/UpGrade/eff_player_upgarde";
  engine::Transform* _parent;
  MadeCount _count;
};

// The revive's shock wave: its collider child grows from flat to full height over 3 s, pushing
// viruses away, and is flattened to nothing when it is done.
class ImpactWaveEffect {
 public:
  ImpactWaveEffect();
  void Spawn(glm::vec3 pos);
  engine::Transform* colliderImpactWave() const {
    return _colliderImpactWave ? &_colliderImpactWave->transform() : nullptr;
  }

 private:
  std::string _order = "ImpactWave";
  std::string _resPath = "GameEffect/Revive";
  engine::Transform* _parent;
  engine::Handle<engine::Object> _colliderImpactWave;  // the wave goes with its battle
  MadeCount _count;
};
