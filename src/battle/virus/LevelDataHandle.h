#pragma once
// Scales one virus wave group to the firepower of the player's plane and plans its three rounds:
// per virus a table id, a single HP and a hit count. Made, initialised and planned once per level
// start. Single precision throughout, as the level tables were tuned with it: several planned hit
// counts come out one lower in double.
#include <array>
#include <string>
#include <vector>

#include "battle/virus/LevelDataVO.h"
#include "data/records/VenomModuleBarrierCombineStruct.h"

namespace engine {
class Random;
}

class LevelDataHandle {
 public:
  // Draws from the runtime's random source.
  explicit LevelDataHandle(const VenomModuleBarrierCombineStruct& group);
  LevelDataHandle(const VenomModuleBarrierCombineStruct& group, engine::Random& random);

  // Scales the group: speed and power are the plane's Speed and Atk truncated to integers,
  // curLevel the 0-based level index (the level number itself is read from the game state).
  void Init(int speed, int power, int curLevel);
  // Plans the three rounds from the round budgets.
  void SetRounds();
  // Writes the plan into the group's BallID, HitCont, Dir and Rounds and returns a copy of it.
  VenomModuleBarrierCombineStruct RefreshBarrierCombineJson();
  // The reference hit count of one virus (the strongest colour).
  float RedAve() const { return _ave; }
  float Dps() const { return _dps; }

  // Readings of the plan (nothing in the battle depends on them).
  std::vector<std::string> GetHitCount() const;
  std::vector<std::string> GetHps() const;
  float GetTotalHitCount() const;
  std::vector<int> GetRounds() const;
  float GetHitCount(int round);
  int GetCoin(float hp) const;
  int GetBossHitCount(int level) const;
  int GetBossHitCount(int level, float hpMul) const;
  int GetBossID() const { return 10; }

  // The planned rounds and the values they were planned from.
  const std::vector<std::vector<RoundVO>>& RoundList() const { return _roundList; }
  const std::vector<RoundHpRangeVO>& RoundHpRanges() const { return _roundHpRangeList; }
  const std::vector<float>& RoundHps() const { return _roundHps; }
  const std::array<int, 3>& VenomMaxRound() const { return venomMaxRound; }
  const std::array<float, 3>& MaxRates() const { return maxRates; }
  float TotalHp() const { return _totalHp; }

  // The single HP of a virus of table id `id` with hit count `hitCount`: ids 26 to 30 sum
  // 1.5^i x h over i < id mod 5, the others ceil((id mod 5) x h).
  static float SingleHp(int id, float hitCount);
  // The hit count that gives single HP `hp`.
  static float HitCountFromHp(int id, float hp);

 private:
  int WeightedIndex();
  // The virus id at a weighted index (0 for an index the id list lacks).
  int WeightedId();
  float RandomHitCount(float min, float max);
  // Appends a virus of a weighted id with hit count `hitCount`, clamped to `remaining`, which it
  // lowers by its single HP.
  void AddClamped(std::vector<RoundVO>& round, float hitCount, float& remaining);

  engine::Random& _random;
  VenomModuleBarrierCombineStruct _barrierCombineJson;
  std::vector<std::vector<RoundVO>> _roundList;
  float _ave = 0;
  std::vector<RoundHpRangeVO> _roundHpRangeList;
  std::vector<float> _roundHps;
  std::array<float, 3> _hpRate{};
  std::array<float, 5> _thridRoundRate{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  std::array<int, 3> venomMaxRound{20, 25, 30};
  std::array<float, 3> minRates{0.05f, 0.01f, 0.2f};
  std::array<float, 3> maxRates{1.88f, 1.5f, 2.5f};
  float _totalHp = 0;
  int _coin = 0;
  std::vector<int> _venomIds;
  std::vector<float> _venomWeights;
  float _dps = 0;
  float _weaponDPS = 0;
  int _curLevel = 0;
};
