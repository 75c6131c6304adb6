#pragma once
// The drop tables of the cube battles: which pickup, if any, a dying cube drops. (Seam: the kinds
// only, and no drop; the tables arrive with the cube battle.)
#include <string>

class GameItemHelp {
 public:
  virtual ~GameItemHelp() = default;
  virtual std::string Name() const { return "GameItemHelp"; }
  virtual void OnInit() {}
  // An Item id, or -1 for no drop; type 0 is a common cube, 1 a gift cube.
  virtual int GetDropID(int type) { return -1; }
};

class GoldGameItemHelp : public GameItemHelp {
 public:
  std::string Name() const override { return "GoldGameItemHelp"; }
};

class EndlessItemHelp : public GameItemHelp {
 public:
  std::string Name() const override { return "EndlessItemHelp"; }
};
