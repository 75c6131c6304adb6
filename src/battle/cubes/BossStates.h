#pragma once
// The three states of the boss's machine, one per skill type. Each copies the boss's current skill
// when entered and, when its skill is over, moves the boss on to the next skill of its list.
//   BossIdleState (Move): sweeps left and right at the resting height for SkillDuration seconds.
//   BossCreateCubeState (CreateCube): makes rows of numbered cubes just below itself, marks their
//     columns, and after CubeDelay fades them in to fall at CubeSpeed.
//   BossSprintState (Sprint): blinks its warning for SprintDelay, dives to the bottom at
//     SprintSpeed, stays 1 s, climbs back.
#include <vector>

#include "battle/cubes/BossCube.h"
#include "core/Fsm.h"
#include "engine/scene/Handle.h"

class CommonCube;
class EffectComponent;

// What the three states take of the boss and the screen when the machine is made.
struct BossFrame {
  engine::Transform* tran = nullptr;
  float startInitY = 0;
  // The farthest the boss's centre goes from the middle.
  float borderW = 0;
  // The boss's centre when its lower edge touches the bottom of the screen.
  float borderH = 0;
  void Take(const BossCube& boss);
};

class BossIdleState : public FsmState<BossCube> {
 public:
  void OnInit(Fsm<BossCube>& fsm) override;
  void OnEnter(Fsm<BossCube>& fsm) override;
  void OnUpdate(Fsm<BossCube>& fsm, float elapseSeconds, float realElapseSeconds) override;
  int direction() const { return _direction; }

 private:
  void StateFinish(Fsm<BossCube>& fsm);

  int _direction = 1;
  BossFrame _frame;
  float _curTime = 0;
  float _skillDuration = 0;
  bool _isFinish = false;
  BossSkillConfigStruct _bossSkillConfig;
};

class BossCreateCubeState : public FsmState<BossCube> {
 public:
  static constexpr int kColumns = 5;
  // How many cubes each of `cubeRow` rows gets: ceil(cubeNums / cubeRow) a row until the cubes run
  // out, never more than five (one per column) and never more than are left.
  static std::vector<int> RowCounts(int cubeNums, int cubeRow);

  void OnInit(Fsm<BossCube>& fsm) override;
  void OnEnter(Fsm<BossCube>& fsm) override;
  void OnUpdate(Fsm<BossCube>& fsm, float elapseSeconds, float realElapseSeconds) override;
  // The cubes made on this entry, until they are let go.
  const std::vector<engine::Handle<CommonCube>>& cubeList() const { return _cubeList; }

 private:
  void CreateCube(Fsm<BossCube>& fsm);
  void SetMissileTipWithFixed(const engine::Transform& cubeTran);
  void StateFinish(Fsm<BossCube>& fsm);

  BossFrame _frame;
  BossSkillConfigStruct _bossSkillConfig;
  std::vector<engine::Handle<CommonCube>> _cubeList;
  std::vector<CubeObject*> _added;
  float _height = 0;
  float _wide = 0;
  float _delayTime = 0;
  float _curTime = 0;
  bool _isTrrigerCreate = false;
};

class BossSprintState : public FsmState<BossCube> {
 public:
  static constexpr float kStayTime = 1.0f;
  enum class Phase { Warning, Dive, Bottom, Climb, End };
  // The phase at `t` seconds into the sprint: warning before `delay`, then the dive and the climb
  // of `play` seconds each around `stay` seconds at the bottom.
  static Phase PhaseAt(float t, float delay, float play, float stay);

  void OnInit(Fsm<BossCube>& fsm) override;
  void OnEnter(Fsm<BossCube>& fsm) override;
  void OnUpdate(Fsm<BossCube>& fsm, float elapseSeconds, float realElapseSeconds) override;
  float skillPlayTime() const { return _skillPlayTime; }

 private:
  void StateFinish(Fsm<BossCube>& fsm);
  void SprintDelayPlay();
  void PlaySprintSkill(float time);
  void PlaySprintBackPos(float time);

  BossFrame _frame;
  engine::SpriteRenderer* ErrorRender = nullptr;
  float _bossHeight = 0;
  BossSkillConfigStruct _bossSkillConfig;
  float _curTime = 0;
  float _dealySkillTime = 0;
  float _skillPlayTime = 0;
  float _skillStatyTime = kStayTime;
  bool _isFinish = false;
  bool _isTrriWarning = false;
  bool _isTrriSprint = false;
  bool _isFinishSprint = false;
};
