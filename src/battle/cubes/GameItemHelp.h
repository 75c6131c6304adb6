#pragma once
// The drop tables of the cube battles: which pickup, if any, a dying cube drops. One strategy per
// battle kind turns the drop chances, Item ids and weights of a table row into cumulative tables and
// draws from them; the manager asks the strategy of the running battle.
#include <span>
#include <string>
#include <vector>

namespace engine {
class Random;
}

// One entry of a cumulative table: an Item id and the cumulative percentage up to and including it.
struct GameItemRate {
  int id = 0;
  int weight = 0;
  bool operator==(const GameItemRate&) const = default;
};

namespace drop_table {
// Each share is ceil(weight x 100 / sum) in single precision, so the last entry reaches 100 or a
// little more and earlier entries win the rounding. A weight list shorter than its ids, or one whose
// sum is not above 0, has no table: the result is empty (a draw from it drops nothing).
std::vector<GameItemRate> Build(std::span<const int> ids, std::span<const int> weights);
// The same, written over `table` in place: a table already large enough keeps its storage.
void Build(std::span<const int> ids, std::span<const int> weights, std::vector<GameItemRate>& table);
// The drop test: a threshold t = trunc(rate x 100) drops on a first draw of 0..t, so (t + 1) in 100
// (a rate of 0 still drops on one draw in a hundred). The second draw r picks the first entry whose
// cumulative weight is r or more. -1 for no drop.
int Draw(double rate, std::span<const GameItemRate> table, engine::Random& random);
}  // namespace drop_table

class IGameItemHelp {
 public:
  virtual ~IGameItemHelp() = default;
  // The kind's name, as the runner's dump shows it.
  virtual std::string Name() const = 0;
  virtual void OnInit() = 0;
  // An Item id, or -1 for no drop; type 0 is a common cube, 1 a gift cube.
  virtual int GetDropID(int type) = 0;
};

// The normal level: the current level row's Item1 columns for common cubes, Item2 for gift cubes.
// The weights are read when the tables are built, the rates again at every draw.
class GameItemHelp : public IGameItemHelp {
 public:
  std::string Name() const override { return "GameItemHelp"; }
  void OnInit() override;
  int GetDropID(int type) override;
  void SetCommonCubeWeight();
  void SetItemCubeWeight();
  int GetCommonDropID();
  int GetGiftDropID();

  std::vector<GameItemRate> _commonRates;
  std::vector<GameItemRate> _giftRates;
};

// The gold level: only gift cubes drop, from the first gold level row.
class GoldGameItemHelp : public IGameItemHelp {
 public:
  std::string Name() const override { return "GoldGameItemHelp"; }
  void OnInit() override;
  int GetDropID(int type) override;
  int GetGiftDropID();

  std::vector<GameItemRate> _giftRates;
};

// The endless run: the tables and rates of the endless row the run has reached (row 0 until the
// spawner moves it on with Refresh). The tables take room for the longest row at OnInit and are
// refilled in place, so moving on to a row allocates nothing while the run plays.
class EndlessItemHelp : public IGameItemHelp {
 public:
  std::string Name() const override { return "EndlessItemHelp"; }
  void OnInit() override;
  int GetDropID(int type) override;
  void Refresh(int index);
  void SetCommonCubeWeight(int index);
  void SetItemCubeWeight(int index);
  int GetCommonDropID();
  int GetGiftDropID();

  std::vector<GameItemRate> _commonRates;
  std::vector<GameItemRate> _giftRates;
  int _index = 0;
};
