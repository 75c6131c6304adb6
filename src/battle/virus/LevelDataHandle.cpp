/*
 * Turns a wave group and the plane's firepower into three rounds of viruses. Init has to run
 * first: it derives the HP budget and hit count range of each round and the cumulative pick
 * weights. SetRounds then spends the budgets, and RefreshBarrierCombineJson flattens the plan back
 * into the group. For a budgeted virus, a hit count is turned into HP by SingleHp and clamped to
 * what is left of the round. One random source feeds the id picks, hit counts and directions, so
 * the order of the draws shapes the plan.
 */
#include "battle/virus/LevelDataHandle.h"

#include <cmath>
#include <functional>

#include "core/base/GameUtils.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

using G = GameGlobalData;

// A random integer 0..99, the planner's unit of chance.
int Percent(engine::Random& random) {
  return random.Range(0, 100);
}

}  // namespace

LevelDataHandle::LevelDataHandle(const VenomModuleBarrierCombineStruct& group)
    : LevelDataHandle(group, engine::Runtime::Current().random()) {}

// The group is copied, so later edits stay inside the planner; the random source is held by
// reference and must outlive it.
LevelDataHandle::LevelDataHandle(const VenomModuleBarrierCombineStruct& group, engine::Random& random)
    : _random(random), _barrierCombineJson(group) {}

void LevelDataHandle::Init(int speed, int power, int curLevel) {
  const int level = G::actualVenomLevelID();
  if (level <= 4) {
    maxRates = {0.6f, 0.65f, 0.7f};
  } else if (level <= 9) {
    maxRates = {0.6f, 0.75f, 1.2f};
  } else if (level <= 19) {
    maxRates = {1.88f, 1.5f, 2.0f};
  } else {
    maxRates = {1.88f, 2.0f, 2.5f};
  }

  if (level < 5) {
    venomMaxRound = {4, 4, 8};
  } else {
    // Fewer viruses right after a failure; the full easing again from the fourth one on.
    const int fails = G::levelFailCount;
    const int d = fails == 1 ? 2 : fails == 2 ? 4 : fails == 3 ? 6 : 8;
    // With no failures d is 8, which gives caps of 12, 17 and 22.
    venomMaxRound = {20 - d, 25 - d, 30 - d};
  }

  // A group shorter than three round rates gives the missing rounds no HP.
  const auto& rates = _barrierCombineJson.RoundRate;
  auto rate = [&](std::size_t i) { return i < rates.size() ? rates[i] : 0.0; };
  const double sum = rate(0) + rate(1) + rate(2);
  // Rates of 2, 3 and 5 become shares of 0.2, 0.3 and 0.5. A sum of zero leaves every budget at 0
  // instead of dividing by it.
  for (std::size_t i = 0; i < 3; ++i) _hpRate[i] = sum > 0 ? static_cast<float>(rate(i) / sum) : 0.0f;

  auto& helper = GameDataHelper::Instance();
  _dps = helper.GetPlaneNewSpeed(static_cast<float>(speed)) * helper.GetPlaneAtk(static_cast<float>(power));
  _ave = _dps * G::curDpsDve;
  _totalHp = GameUtils::UnitToFloat(_barrierCombineJson.TotalHp) * helper.GetHpRateWithEasyGrade();

  _coin = _barrierCombineJson.CoinNum;
  _venomIds = _barrierCombineJson.VenomIDs;
  const auto& weights = _barrierCombineJson.VenomWeights;
  float weightSum = 0;
  for (int w : weights) weightSum += static_cast<float>(w);
  _venomWeights.assign(weights.size(), -1.0f);  // no usable weights: every pick gives index 0
  if (weightSum > 0) {
    float cumulative = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      const float share = static_cast<float>(weights[i]) / weightSum * 100.0f;
      // WeightedIndex compares its draw with running percentages: weights 1, 1 and 2 are stored as
      // 25, 50 and 100.
      cumulative = i == 0 ? share : cumulative + share;
      _venomWeights[i] = cumulative;
    }
  }

  _roundHps.clear();
  _roundHpRangeList.clear();
  for (std::size_t i = 0; i < 3; ++i) {
    _roundHps.push_back(std::ceil(_totalHp * _hpRate[i]));
    // An _ave of 1000 at level 3 gives round 1 hit counts from 50 to 600.
    _roundHpRangeList.push_back({std::ceil(_ave * minRates[i]), std::ceil(_ave * maxRates[i])});
  }
  _curLevel = curLevel;
}

int LevelDataHandle::WeightedIndex() {
  // The scan starts at 1: entry 0 is taken only when nothing else is (a group of one id).
  const float r = static_cast<float>(Percent(_random));
  // With stored values 25, 50 and 100, a draw of 0 to 50 gives index 1 and 51 to 99 gives index 2,
  // so the share of entry 0 falls to entry 1. Entries of -1 never match, as the draw is at least
  // 0.
  for (std::size_t i = 1; i < _venomWeights.size(); ++i) {
    if (r <= _venomWeights[i]) return static_cast<int>(i);
  }
  return 0;
}

float LevelDataHandle::RandomHitCount(float min, float max) {
  const int k = Percent(_random);
  // For a range of 50 to 600, a k of 25 gives 187.5, which is rounded up to 188.
  return std::ceil(min + (max - min) * static_cast<float>(k) / 100.0f);
}

float LevelDataHandle::SingleHp(int id, float hitCount) {
  const int k = id % 5;
  if (id >= 26 && id <= 30) {
    float hp = 0;
    // Id 28 has k = 3, so a hit count of 10 gives 10 + 15 + 22.5 = 47.5, left unrounded. Id 30 has
    // k = 0 and sums to 0.
    for (int i = 0; i < k; ++i) hp += std::pow(1.5f, static_cast<float>(i)) * hitCount;
    return hp;
  }
  return std::ceil(static_cast<float>(k) * hitCount);
}

float LevelDataHandle::HitCountFromHp(int id, float hp) {
  const int k = id % 5;
  // A multiple of 5 weighs nothing, so it is never clamped; answer 0 rather than divide by it.
  if (k == 0) return 0;
  return std::ceil(hp / static_cast<float>(k));
}

int LevelDataHandle::WeightedId() {
  const int index = WeightedIndex();
  return index < static_cast<int>(_venomIds.size()) ? _venomIds[index] : 0;
}

void LevelDataHandle::AddClamped(std::vector<RoundVO>& round, float hitCount, float& remaining) {
  const int id = WeightedId();
  float hp = SingleHp(id, hitCount);
  // Clamping brings the remainder to exactly 0, which ends the caller's loop. With 7 left, id 3 at
  // hit count 4 would weigh 12, so it is stored with HP 7 and hit count ceil(7 / 3) = 3.
  if (hp > remaining) {
    hitCount = HitCountFromHp(id, remaining);
    hp = remaining;
  }
  round.push_back({id, hp, hitCount});
  remaining -= hp;
}

void LevelDataHandle::SetRounds() {
  _roundList.clear();
  if (_roundHps.size() < 3 || _roundHpRangeList.size() < 3) {
    // Not scaled yet: nothing to plan from.
    _roundList.resize(3);
    return;
  }
  const bool boss = _barrierCombineJson.BossID >= 1;
  auto logRound = [&](const std::vector<RoundVO>& round, int n) {
    float hp = 0;
    for (const RoundVO& v : round) hp += v.hp;
    engine::log::Get().debug("virus round {}: {} viruses, hp {}", n, round.size(), hp);
  };

  // Round 1: a single virus of the group's third id at the round's smallest hit count.
  std::vector<RoundVO> first;
  // A boss group leaves rounds 1 and 2 empty, yet both are still pushed so that the third round
  // keeps index 2.
  if (!boss) {
    const int id = _venomIds.size() > 2 ? _venomIds[2] : 0;
    const float hit = _roundHpRangeList[0].minHp;
    first.push_back({id, SingleHp(id, hit), hit});
  }
  logRound(first, 1);
  _roundList.push_back(std::move(first));

  // Round 2: one weak virus, then random ones until the budget or the cap is spent.
  std::vector<RoundVO> second;
  if (!boss) {
    const int id = WeightedId();
    const float hit = _roundHpRangeList[1].minHp;
    const float hp = SingleHp(id, hit);
    second.push_back({id, hp, hit});
    // The opening virus is not clamped. If it outweighs the budget, the remainder is negative and
    // no random virus follows.
    float remaining = _roundHps[1] - hp;
    // The size is tested before each append, so a cap of 17 lets the round reach 18. The cap also
    // ends the loop when the picked ids weigh 0 HP and never lower the remainder.
    while (remaining > 0 && static_cast<int>(second.size()) <= venomMaxRound[1]) {
      AddClamped(second, RandomHitCount(_roundHpRangeList[1].minHp, _roundHpRangeList[1].maxHp), remaining);
    }
  }
  logRound(second, 2);
  _roundList.push_back(std::move(second));

  // Round 3: a rising ramp of five, then random ones; the cap counts the ramp as well. A boss group
  // opens it with two weak viruses outside the budget.
  std::vector<RoundVO> third;
  const float min3 = _roundHpRangeList[2].minHp;
  if (_barrierCombineJson.BossID > 0) {
    for (int i = 0; i < 2; ++i) {
      const int id = WeightedId();
      third.push_back({id, SingleHp(id, min3), min3});
    }
  }
  float remaining = _roundHps[2];
  for (float rate : _thridRoundRate) {
    // A small budget can run out during the ramp, which then stays shorter than five. The last
    // step has rate 1, so a full ramp ends at the round's smallest hit count unless clamped.
    if (remaining <= 0) break;
    AddClamped(third, std::ceil(min3 * rate), remaining);
  }
  while (remaining > 0 && static_cast<int>(third.size()) <= venomMaxRound[2]) {
    AddClamped(third, RandomHitCount(min3, _roundHpRangeList[2].maxHp), remaining);
  }
  logRound(third, 3);
  _roundList.push_back(std::move(third));
}

VenomModuleBarrierCombineStruct LevelDataHandle::RefreshBarrierCombineJson() {
  std::vector<int> ids, dirs, rounds;
  std::vector<std::string> hits;
  for (const auto& round : _roundList) {
    for (const RoundVO& v : round) {
      ids.push_back(v.id);
      hits.push_back(GameUtils::FloatToUnit(v.hitCount));
      // Directions are 0 or 1 and drawn anew on each call, so a second refresh keeps the viruses
      // but may turn them.
      dirs.push_back(_random.Range(0, 2));
    }
    // BallID, HitCont and Dir are flat parallel lists, and these counts cut them back into rounds.
    // An empty round is written as 0 here, while GetRounds leaves it out.
    rounds.push_back(static_cast<int>(round.size()));
  }
  _barrierCombineJson.BallID = std::move(ids);
  _barrierCombineJson.HitCont = std::move(hits);
  _barrierCombineJson.Dir = std::move(dirs);
  _barrierCombineJson.Rounds = std::move(rounds);
  return _barrierCombineJson;
}

std::vector<std::string> LevelDataHandle::GetHitCount() const {
  std::vector<std::string> out;
  for (const auto& round : _roundList)
    for (const RoundVO& v : round) out.push_back(GameUtils::FloatToUnit(v.hitCount));
  return out;
}

std::vector<std::string> LevelDataHandle::GetHps() const {
  std::vector<std::string> out;
  for (const auto& round : _roundList)
    for (const RoundVO& v : round) out.push_back(GameUtils::FloatToUnit(v.hp));
  return out;
}

float LevelDataHandle::GetTotalHitCount() const {
  const auto& rows = G::venomConifg();
  // The hit counts of all descendants of a virus of count c over `generations` splits.
  std::function<float(float, int)> descendants = [&](float c, int generations) -> float {
    if (generations <= 0) return 0;
    float half = c * 0.5f;
    // The first child takes the odd remainder: 5 splits into 3 and 2. A count of 1 cannot be
    // halved, so both children get 1 and the total grows.
    float first = half + (half - std::floor(half));
    float second = std::floor(half);
    if (half < 1) first = second = 1;
    return first + second + descendants(first, generations - 1) + descendants(second, generations - 1);
  };
  float total = 0;
  for (const auto& round : _roundList) {
    for (const RoundVO& v : round) {
      total += v.hitCount;
      if (v.id < 1 || v.id > static_cast<int>(rows.size())) continue;
      const int divideCount = rows[v.id - 1].DivideCount;
      // DivideCount includes the virus's own generation. A count of 5 with DivideCount 3 adds 5
      // for itself, 3 + 2 for its children and 2 + 1 + 1 + 1 for theirs, 15 in all.
      if (divideCount != 1) total += descendants(v.hitCount, divideCount - 1);
    }
  }
  return total;
}

std::vector<int> LevelDataHandle::GetRounds() const {
  std::vector<int> out;
  for (const auto& round : _roundList)
    if (!round.empty()) out.push_back(static_cast<int>(round.size()));
  return out;
}

float LevelDataHandle::GetHitCount(int round) {
  if (round < 0 || round >= static_cast<int>(_roundHpRangeList.size())) return 0;
  // This is a fresh draw, not a planned value, and it advances the shared random source.
  return RandomHitCount(_roundHpRangeList[round].minHp, _roundHpRangeList[round].maxHp);
}

int LevelDataHandle::GetCoin(float hp) const {
  if (_totalHp <= 0) return 0;
  // Rounding up gives even a small share one coin: 10 coins, HP 25 and a total of 1000 make 0.25,
  // hence 1. The shares of a level can therefore add up to more than _coin.
  return static_cast<int>(std::ceil(static_cast<float>(_coin) * hp / _totalHp));
}

int LevelDataHandle::GetBossHitCount(int level) const {
  // The multiplier rises by 0.5 per level, from 9.5 at level 0 to 36 at level 53, and stays there.
  const float mul = std::min(static_cast<float>(level + 1) * 0.5f + 9.0f, 36.0f);
  return static_cast<int>(std::ceil(mul * 0.27f * _dps));
}

int LevelDataHandle::GetBossHitCount(int level, float hpMul) const {
  return static_cast<int>(std::ceil(hpMul * 0.27f * _dps));
}
