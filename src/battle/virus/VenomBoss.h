#pragma once
// The virus bosses: one large virus that flies in from above (invulnerable while it does), then
// follows its behaviour list from the boss tables on a two-state machine of its own, moving along the
// top of the screen and running its attack. The plane's bullets wear it down; at zero it shakes for
// 2 s, throws three rings of coins and tells the stage that it is dead. Touching it or one of its
// weapon parts destroys the plane.
//
// The five kinds share this body and differ in their skill, their attack state and the pickup they
// hold as their skill. The fly-in, the hit flash, the death shake and the coin rings are stepped in
// Update on the game clock, so a paused boss stands still and a steady frame allocates nothing.
#include <functional>
#include <memory>
#include <vector>

#include "battle/virus/BossRules.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VirusItems.h"
#include "data/records/VenomBossConfigStruct.h"
#include "data/records/VenomBossSkillConfigStruct.h"
#include "engine/scene/Handle.h"

class FsmManager;
class SkillItem;
template <class T>
class Fsm;

class VenomBoss : public VenomCommon {
 public:
  enum class Stage { None, Enter, Fight, Dying };

  // Set on the template: the warning renderers (aim marker, missile lines), the hit-flash sprites,
  // the weapon parts (hands or missiles) with their exhaust flames, the eyes, and the skill's
  // animation and tip objects.
  std::vector<engine::SpriteRenderer*> ErrorRender;
  std::vector<engine::SpriteRenderer*> HitSpriteLights;
  std::vector<engine::Object*> AtkHand;
  std::vector<engine::Object*> weiqi;
  std::vector<engine::Object*> Eyes;
  engine::Object* SkilAnim = nullptr;
  engine::Object* SkillTipAnim = nullptr;

  // Where the machines live; start-up registers the game's manager. Without one a boss logs and
  // stands after its fly-in.
  static void SetFsmSource(std::function<FsmManager*()> source);
  static FsmManager* Fsms();

  virtual boss::Kind kind() const = 0;
  // The path of the boss template of `kind`.
  static const char* PathOf(boss::Kind kind);

  // Into play with `hp` hit points (at least 1): above the screen, flying in for 1 s.
  void Init(float hp);
  // Applies behaviour entry CurSkillIndex (wrapping at the end of the list).
  void ChangeSkillState();
  void CloseHitSprite();
  void BossHitEff(Bullet& bullet, glm::vec2 pos);
  void SetBossDieValue();

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D&) override {}
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Hitting(glm::vec2 pos, Bullet& bullet) override;
  void Hitting(float atk) override;
  void BossSkillColor(bool) override {}
  void OnExpand() override {}
  void ProcessDie() override;
  void OnDie() override;
  void HurtZoom() override;
  void Clean() override;
  void OnDestroy() override;

  Stage stage() const { return _stage; }
  // "enter", "move", "attack" or "dying" ("" before Init and once gone).
  const char* StateName() const;
  bool IsWudil = false;
  int CurSkillIndex = 0;
  int skillType() const { return _skillType; }
  const VenomBossSkillConfigStruct& BossSkillConfig() const { return _bossSkillConfig; }
  const std::vector<int>& behaviour() const { return _bossSkillInts; }
  float StartInitY = 0;
  float bossWide = 0, bossHeight = 0;
  float maxHp() const { return _maxHp; }
  SkillItem* bossItem() const { return _bossItem.get(); }
  engine::Object* skillPar() const { return _skillPar; }
  bool hasMachine() const { return machineAlive(); }
  // Seconds the hit flash has left (0 when off).
  float hitLightLeft() const { return _hitLightLeft; }

 protected:
  virtual bool CreateMachine(FsmManager& fsms) = 0;
  virtual void DestroyMachine() = 0;
  virtual void ToAttack() = 0;
  virtual void ToMove() = 0;
  virtual bool inAttack() const = 0;
  virtual bool machineAlive() const = 0;
  // The kind's own set-up in Init and clean-up in OnDie.
  virtual void SetUpParts() {}
  virtual void TearDownParts() {}
  void SpawnSkillItem(const char* path);
  void CleanSkillItem();

  int _skillType = 0;
  std::vector<int> _bossSkillInts{1, 2};
  VenomBossSkillConfigStruct _bossSkillConfig;
  VenomBossConfigStruct _bossConfig;
  engine::Handle<SkillItem> _bossItem;
  engine::Object* _skillPar = nullptr;

 private:
  void EndEntry();
  void AfterBossHit();
  void StepDying(float dt);
  void CoinRing();

  Stage _stage = Stage::None;
  float _maxHp = 0;
  float _enterTime = -1, _enterFromY = 0;
  float _hitLightLeft = 0;
  float _dieTime = -1;
  int _coinRings = 0;
  glm::vec3 _dieAt{0.0f};
};

// The machine of one boss class, created at the end of the fly-in and destroyed at its death.
template <class Self>
class BossMachine : public VenomBoss {
 public:
  Fsm<Self>* fsm() const { return _fsmBoss.get(); }

 protected:
  bool CreateMachine(FsmManager& fsms) override;
  void DestroyMachine() override;
  void ToAttack() override;
  void ToMove() override;
  bool inAttack() const override;
  bool machineAlive() const override;

  std::shared_ptr<Fsm<Self>> _fsmBoss;
};

class BossSelfSpeed : public BossMachine<BossSelfSpeed> {
 public:
  static constexpr const char* kTypeName = "BossSelfSpeed";
  std::string TypeName() const override { return kTypeName; }
  boss::Kind kind() const override { return boss::Kind::SelfSpeed; }
};

class BossSpeedUp : public BossMachine<BossSpeedUp> {
 public:
  static constexpr const char* kTypeName = "BossSpeedUp";
  std::string TypeName() const override { return kTypeName; }
  boss::Kind kind() const override { return boss::Kind::SpeedUp; }

 protected:
  void SetUpParts() override;
  void TearDownParts() override;
};

class BossAddBig : public BossMachine<BossAddBig> {
 public:
  static constexpr const char* kTypeName = "BossAddBig";
  std::string TypeName() const override { return kTypeName; }
  boss::Kind kind() const override { return boss::Kind::AddBig; }

 protected:
  void SetUpParts() override;
  void TearDownParts() override;
};

class BossMissile : public BossMachine<BossMissile> {
 public:
  static constexpr const char* kTypeName = "BossMissile";
  std::string TypeName() const override { return kTypeName; }
  boss::Kind kind() const override { return boss::Kind::Missile; }
};

class BossShield : public BossMachine<BossShield> {
 public:
  static constexpr const char* kTypeName = "BossShield";
  std::string TypeName() const override { return kTypeName; }
  boss::Kind kind() const override { return boss::Kind::Shield; }

 protected:
  void SetUpParts() override;
  void TearDownParts() override;
};

extern template class BossMachine<BossSelfSpeed>;
extern template class BossMachine<BossSpeedUp>;
extern template class BossMachine<BossAddBig>;
extern template class BossMachine<BossMissile>;
extern template class BossMachine<BossShield>;

// A weapon part of a boss (hand, missile): the plane that touches it is destroyed as by the boss.
class BossWeaponCollion : public engine::Behaviour, public engine::ContactListener2D {
 public:
  static constexpr const char* kTypeName = "BossWeaponCollion";
  std::string TypeName() const override { return kTypeName; }
  // The owning boss; it sets itself on the weapon parts it is given.
  VenomBoss* venomBoss = nullptr;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
