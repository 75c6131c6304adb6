#pragma once
// The spawner of a normal level. The level row names three sub-levels; each lists cube-wall modules.
// After a 1 s wait the modules fall one after the other: the border cube in a module's last row
// lets the next one in as it enters the screen. Between sub-levels the wall pauses 3 s and falls
// faster (3, 4, 5 units a second); after the third the end cube falls, whose touch wins.
//
// HP: each module's cubes are scaled by the sub-level's rate (the level row's rate for the
// sub-level index levelProgress x levelDynamicRate x the easing for repeated failures). In a row the
// HpType-0 cubes share a budget of n x rate x 0.5: visited in random column order, each draws its
// HP from its range while the budget is above 1 and spends it; the rest get max(1, rate x 0.5).
#include <array>
#include <string>
#include <vector>

#include "battle/cubes/ILevelHelp.h"
#include "data/LevelModConfig.h"
#include "data/records/LevelStruct.h"

class CubeObject;
class CubeManager;

class CommonLevelHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "CommonLevelHelp"; }

  void OnInit() override;
  void OnUpdate(float time) override;
  void ResleaseLevel() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnStop() override {}
  // The modules of the level row's three sub-levels, their progress cubes and the end cube.
  void CubeNeeds(std::vector<CubeNeed>& needs) override;

  // The level row whose modules are played.
  virtual const LevelStruct& GetLevelStruct();
  // Once the level has no module left: the end cube.
  virtual void GameFinish();

  bool isWait() const { return _curTime == 0; }
  float duration() const { return _duration; }
  float curTime() const { return _curTime; }
  bool reverse() const { return _reverse; }
  // Modules spawned in this battle (each module's cubes carry its number).
  int modulesSpawned() const { return _modules; }

  // The HP of each cell of one module row, the cells visited in `order` (columns): 0 for an empty
  // cell or an id the cube table lacks; HpType 0 shares the row's budget (n x subRate x
  // budgetShare), 1 draws freely, others 1.
  static std::array<float, 5> RowHp(const LevelModConfig::Row& row, const std::array<int, 5>& order,
                                    float subRate, float budgetShare = 0.5f);
  // The five columns in random order, each drawn uniformly among those not yet taken.
  static std::array<int, 5> RandomColumns();

 protected:
  // The module ids of the current sub-level, moving to the next sub-level when this one is used up;
  // null once the three are done.
  const std::vector<int>* GetModsData();
  // Spawns module `modIndex` (module id - 1).
  void Gaming(int modIndex);

  float _duration = 0;
  float _curTime = 0;
  int _subPreLevelProgress = -1;
  bool _reverse = false;
  std::vector<CubeObject*> _cube;
  std::vector<LevelModConfig::Row> _mirror;
  int _modules = 0;
};

// The same spawner past the end of the level table: it cycles through the table's last 100 rows.
class MaxLevelHelp : public CommonLevelHelp {
 public:
  std::string Name() const override { return "MaxLevelHelp"; }
  void OnInit() override;
  const LevelStruct& GetLevelStruct() override;
  int tempLevel() const { return _tempLevel; }
  // The level row played past the end of the table: maxLevel mod 100 + (rows - 100).
  static int TempLevel();

 private:
  int _tempLevel = 0;
};
