#pragma once
// The boss of a boss level: one big numbered cube. It glides in from above the screen to half the
// upper half's height in 1 s of battle time (ticked by CubeManager, so the move stops while the
// battle is paused), then acts through a state machine on the app's FsmManager, one state per skill
// type, walking its boss row's skill list round and round. Bullets count it down; the super rush
// neither kills it on contact nor with one bullet. Its death drops 2-4 diamonds and 1-3 plane gifts
// and stops the battle's cubes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/cubes/CommonCube.h"
#include "core/Fsm.h"
#include "data/records/BossConfigStruct.h"
#include "data/records/BossSkillConfigStruct.h"

class FsmManager;

enum class CurSkillType { None = 0, Move = 1, CreateCube = 2, Sprint = 3 };

class BossCube : public CommonCube {
 public:
  static constexpr const char* kTypeName = "BossCube";
  std::string TypeName() const override { return kTypeName; }
  static constexpr float kEntryTime = 1.0f;
  static constexpr int kColourIndex = 7;

  // The app's state machine manager, registered at start-up (the boss's machine lives there).
  static void SetFsmManagerSource(std::function<FsmManager*()> source) { _fsmSource = std::move(source); }
  static FsmManager* Fsms() { return _fsmSource ? _fsmSource() : nullptr; }

  // Set on the template: the sprint warning and what the hit flash scales.
  engine::SpriteRenderer* ErrorRender = nullptr;
  engine::Object* HitParent = nullptr;

  // The boss row it plays, given by the spawner that made it before OnInit: the row its template
  // and HP came from, so the skills belong to the same boss.
  void SetBossConfig(const BossConfigStruct& row) { _bossConfig = row; }

  void OnInit(const CubeArg& data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnClear() override;
  // A boss comes once a fight and is made for it.
  bool Reusable() const override { return false; }
  void OnDestroy() override;

  // Moves to the skill of CurSkillIndex (wrapping past the list) and enters the state of its type;
  // any other type changes nothing.
  void ChangeSkillState();

  float StartInitY = 0;
  int CurSkillIndex = 0;
  BossSkillConfigStruct BossSkillConfig;

  CurSkillType skillType() const { return _skillType; }
  const BossConfigStruct& bossConfig() const { return _bossConfig; }
  bool isEntering() const { return _isEntering; }
  // "entering" until its machine runs, then "idle", "createCube" or "sprint".
  std::string StateName() const;
  const std::shared_ptr<Fsm<BossCube>>& fsm() const { return _fsmBoss; }

 protected:
  void OnStart() override {}
  void IsSuperTriggerBullet() override {}
  void IsSuperHit() override {}
  void SetText() override;
  engine::Object& HitScaleTarget() override { return HitParent ? *HitParent : object(); }

 private:
  const BossSkillConfigStruct& SkillAt(int index) const;
  void LoadSkill();
  void CreateFsm();
  void DestroyFsm();
  void SetGameItem();

  CurSkillType _skillType = CurSkillType::None;
  BossConfigStruct _bossConfig;
  std::shared_ptr<Fsm<BossCube>> _fsmBoss;
  bool _isEntering = false;
  float _entryTime = 0;
  float _entryFromY = 0;
  inline static std::function<FsmManager*()> _fsmSource;
};
