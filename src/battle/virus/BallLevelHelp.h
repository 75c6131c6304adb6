#pragma once
// The virus battle's spawner: reads the current virus level record, picks the wave spawner or the
// boss stage by its Type and from then on forwards the battle's lifecycle and the viruses' queries to
// that level. A new one (with new levels and pools) is made for every virus battle; a revive keeps
// it. Viruses reach the running one through Current().
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "battle/cubes/ILevelHelp.h"
#include "battle/virus/LevelBoss.h"
#include "battle/virus/LevelCommon.h"

struct VenomModuleLevelStruct;
namespace engine {
class Transform;
}

class BallLevelHelp : public ILevelHelp {
 public:
  BallLevelHelp();
  ~BallLevelHelp() override;
  std::string Name() const override { return "BallLevelHelp"; }

  // The spawner of the battle that was started last, or none.
  static BallLevelHelp* Current() { return _current; }

  void OnInit() override;
  // Picks the level kind of the record and hands it the record. A Type other than Common and Boss
  // plays as a wave level (with a warning), so the spawner always has a level to tick.
  void Init(int curLevel, const VenomModuleLevelStruct& level);
  void OnUpdate(float time) override;
  void ResleaseLevel() override;
  void OnPause() override;
  void OnResume() override;
  void OnStop() override;

  float GetCurProgress() const { return _curLevel ? _curLevel->GetCurProgress() : 0.0f; }
  int GetProgress() const { return _curLevel ? _curLevel->LevelProgress() : 0; }
  engine::Transform* GetBarrierTran() const { return _curLevel ? _curLevel->GetBarrierTran() : nullptr; }
  std::vector<engine::Transform*> GetBarrierTrans() const;
  void DestroyWithOutType(const std::vector<int>& kinds);
  void OnIce(bool isIce);
  void Divide(glm::vec3 pos, const BallVO& vo);
  BarrierBase* CreateOne(glm::vec3 pos, int id, float hitCount, int childFlag);
  // A virus that left play without dying comes back from its record, at its InitPos, counted as before.
  BarrierBase* GiveBack(const BallVO& vo);
  // Always from the wave spawner's pools, whichever level kind runs.
  BarrierBase* GetBarrierBall(int kind) { return _levelCommon->GetVenomState(kind); }
  void BossChangeColor(bool isSkill);

  LevelBase* curLevel() const { return _curLevel; }
  LevelCommon* levelCommon() const { return _levelCommon.get(); }
  bool isStart() const { return _isStart; }

 private:
  static inline BallLevelHelp* _current = nullptr;
  std::unique_ptr<LevelCommon> _levelCommon;
  std::unique_ptr<LevelBoss> _levelBoss;
  LevelCommon* _curLevel = nullptr;
  bool _isStart = false;
};
